/*
 * Factories for the null and assert actions, each handing back a new action in a holder.
 */
#include "core/actions/NullAction.h"

namespace Core {

THolder<CNullAction> CNullAction::Create() { return THolder<CNullAction>(new CNullAction); }

THolder<CNullAction> CreateNullAction() { return CNullAction::Create(); }

THolder<CAssertAction> CAssertAction::Create(const std::string& message) {
    return THolder<CAssertAction>(new CAssertAction(message));
}

}  // namespace Core
