// Bitmap font files: loaded as the font registry loads them, then a text
// laid out, wrapped and measured with the font.
#include "FuzzSupport.h"
#include "core/fonts/BitmapFont.h"
#include "core/tree/Container.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    Fuzz::WriteContent("Fonts/fuzz.bin", Fuzz::AsString(data, size));
    Core::THolder<Core::CFontBase> font = Core::CBitmapFont::Create("Fonts/fuzz.bin");
    const std::wstring text = L"Ab^^FF0000c d\ne\x1E fghij klmno";
    font->BuildText(text, 1, 6, 0xFFFFFFFFu, 40, false)->Destroy();
    font->BuildTextKind(text, 2, 0xFFFFFFFFu, 0, true)->Destroy();
    font->MeasureText(text);
    return 0;
}
