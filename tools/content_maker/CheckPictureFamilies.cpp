// Checks of the catalogue's pictures and of the pictures outside it: the
// flip-books, the splash pages (through the splash file's rules), the
// wallpapers and the particle pictures.
#include "CataloguePictures.h"
#include "Particles.h"
#include "ScreenPictures.h"
#include "SelfCheck.h"
#include "core/Xml/XmlDocument.h"
#include "core/text/StringUtils.h"
#include "platform/ScreenSize.h"

namespace ContentMaker {

void CheckCataloguePictures(CheckReport& report) {
    for (const CataloguePicture& picture : CataloguePictures()) report.Expect({picture.path, picture.width, picture.height});
}

void CheckScreenPictures(CheckReport& report) {
    for (const FlipBook& book : FlipBooks())
        for (int n = 1; n <= book.frames; ++n) report.Expect({FlipBookFrame(book, n), book.width, book.height});
    for (const std::string& location : WallpaperLocations()) {
        report.Expect({WallpaperFile(location), WallpaperWidth, WallpaperHeight});
        report.Expect({WallpaperIconFile(location), WallpaperIconWidth, WallpaperIconHeight});
    }
    for (const ParticlePicture& picture : ParticlePictures()) report.Expect({picture.file, picture.size, picture.size});

    // The splash screen's reading: every child of the root is a page with a
    // whole number of seconds and a skip flag of 0 or 1.
    const std::string file = SplashDataFile();
    try {
        const auto document = Core::Xml::CDocument::Load(file);
        int pages = 0;
        for (const Core::Xml::CElement page : document.Root().Children()) {
            ++pages;
            const std::string name = page.Attribute<std::string>("filename");
            const std::string seconds = page.Attribute<std::string>("timeToShow");
            const std::string skip = page.Attribute<std::string>("skip");
            if (seconds.empty() || Core::LeadingInt(seconds) <= 0) report.Fail(file, "page '" + name + "' shows for no time");
            if (skip != "0" && skip != "1") report.Fail(file, "page '" + name + "' has the skip flag '" + skip + "'");
            report.Expect({SplashFolder + name, Platform::ScreenWidth, Platform::ScreenHeight});
        }
        if (pages == 0) report.Fail(file, "has no page");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

}  // namespace ContentMaker
