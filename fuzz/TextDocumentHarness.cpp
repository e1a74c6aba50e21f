// Text documents ("Texts\\<name>.xml"): read on the first lookup of a text.
#include "FuzzSupport.h"
#include "core/text/TextStore.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    Core::TextStore::Instance().Clear();
    Fuzz::WriteContent("Texts/Fuzz.xml", Fuzz::AsString(data, size));
    Core::GetTextEntry(L"Title", L"Fuzz");
    Core::ResolveText(L"Fuzz.Body");
    return 0;
}
