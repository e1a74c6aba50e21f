#pragma once
// CInventoryItemsListCreator: builds one page of item rows from a list of
// records and owns the page's list control. The inventory tabs keep the
// builder of the page they show.

#include "core/tree/RefCount.h"

class CInventoryItemsListCreator : public Core::CRefCount {};
