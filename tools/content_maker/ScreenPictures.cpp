/*
 * Paints the pictures kept outside the texture catalogue and queues one job per file to write
 * them. These are four frames of each flip-book, the splash page with its XML list, and a
 * wallpaper and icon for each location of the scene project. Shapes and gradients come from the
 * shared picture helpers; text goes through a per-thread GlyphPainter taken from the context's
 * label font. Jobs hold `context` and FlipBooks() entries by reference, so both must outlive the
 * jobs.
 */
#include "ScreenPictures.h"

#include <algorithm>
#include <cmath>

#include "Levels.h"
#include "PictureFiles.h"
#include "PictureLooks.h"
#include "TextDocuments.h"
#include "platform/ScreenSize.h"
#include "XmlWriter.h"

namespace ContentMaker {

namespace {

// Frame n of a flip-book: one drawing, moved a little from frame to frame.
RgbaImage PaintFlipBookFrame(const FlipBook& book, int number) {
    RgbaImage image(book.width, book.height);
    const float w = static_cast<float>(book.width), h = static_cast<float>(book.height);
    // Frames 1 to 4 give shifts of 0, 2, 2 and 0 pixels, so the drawing moves out and back.
    const float shift = static_cast<float>((number - 1) % 2 == 0 ? number - 1 : 4 - number);  // 0, 1, 2, 1
    // The hue depends only on the prefix, so every frame of one book keeps the same colour.
    const float hue = static_cast<float>(NameHash(book.prefix) % 360) / 360.0f;
    // Of the books listed, only the customer book (64 × 96) is taller than it is wide.
    if (book.height > book.width) {
        // A customer: a head above a body, bobbing as it walks.
        const float top = 2 + shift;
        // The whole figure, head and body, drops by `shift`, so it bobs between frames.
        FillShape(image, HueColour(hue, 0.6f, 0.8f), ShapeInBox(Shape::Drop, w * 0.2f, w * 0.3f + top, w * 0.6f, h - w * 0.3f - top - 2));
        FillShape(image, {240, 205, 170, 255}, ShapeInBox(Shape::Circle, w * 0.3f, top, w * 0.4f, w * 0.4f));
    } else {
        // A fish, rainbow-striped when the name says so, its tail wagging.
        const bool rainbow = book.prefix.find("Rainbow") != std::string::npos;
        const float left = 2 + shift, width = w - 6, height = h * 0.8f;
        const auto fish = ShapeInBox(Shape::Fish, left, h * 0.1f, width, height);
        if (!rainbow) {
            FillShape(image, HueColour(hue, 0.7f, 0.95f), fish);
        } else {
            // Six equal horizontal bands of the fish's box, with hues 0, 1/6 … 5/6. Each band is
            // filled only where the point is both within the band's rows and inside the fish
            // shape.
            for (int band = 0; band < 6; ++band) {
                const float y0 = h * 0.1f + height * band / 6, y1 = h * 0.1f + height * (band + 1) / 6;
                FillShape(image, HueColour(band / 6.0f, 0.8f, 1.0f),
                          [&](float x, float y) { return y >= y0 && y < y1 && fish(x, y); });
            }
        }
        // The eye sits 12% of the body's width in from the left, at 40% of the height.
        FillShape(image, {20, 20, 30, 255}, ShapeInBox(Shape::Circle, left + width * 0.12f, h * 0.4f, h * 0.12f, h * 0.12f));
    }
    return image;
}

std::string SplashDataText() {
    XmlWriter xml;
    xml.Open("Splash");
    for (const SplashPage& page : SplashPages())
        xml.Leaf("Page", {{"filename", page.file}, {"timeToShow", std::to_string(page.seconds)}, {"skip", page.skip ? "1" : "0"}});
    xml.Close();
    return xml.Text();
}

RgbaImage PaintTitlePage(const std::string& title, const std::string& subtitle, int width, int height, float hue,
                         GlyphPainter& painter) {
    RgbaImage image(width, height);
    FillVerticalGradient(image, HueColour(hue, 0.5f, 0.5f), HueColour(hue + 0.05f, 0.6f, 0.2f));
    // A non-positive size leaves out that line, so a picture with nothing fitting keeps just its
    // gradient. The title is centred at 2/5 of the height and the subtitle at 3/5.
    const int titleSize = painter.FitSize(title, width - 20, 8, height / 6);
    if (titleSize > 0) painter.DrawCentred(image, title, titleSize, {255, 245, 220, 255}, width / 2, height * 2 / 5);
    const int subtitleSize = painter.FitSize(subtitle, width - 20, 7, height / 16);
    if (subtitleSize > 0)
        painter.DrawCentred(image, subtitle, subtitleSize, {230, 230, 240, 255}, width / 2, height * 3 / 5);
    return image;
}

// A wallpaper is also the backdrop the credits roll over, down the middle
// of the screen: its title keeps to the upper left corner, where no credit
// line passes.
RgbaImage PaintWallpaper(const std::string& title, float hue, GlyphPainter& painter) {
    RgbaImage image(WallpaperWidth, WallpaperHeight);
    FillVerticalGradient(image, HueColour(hue, 0.5f, 0.5f), HueColour(hue + 0.05f, 0.6f, 0.2f));
    // The title is held to a quarter of the wallpaper's width. It is centred at margin +
    // titleWidth/2 so that its left edge sits 40 pixels in.
    const int margin = 40, width = WallpaperWidth / 4;
    const int titleSize = painter.FitSize(title, width, 8, 40);
    if (titleSize <= 0) return image;
    const int titleWidth = painter.Measure(title, titleSize);
    painter.DrawCentred(image, title, titleSize, {255, 245, 220, 200}, margin + titleWidth / 2, 110 + titleSize / 2);
    const std::string subtitle = "wallpaper";
    // The subtitle is half the title's size but never below 8, and sits just below the title.
    const int subtitleSize = std::max(8, titleSize / 2);
    painter.DrawCentred(image, subtitle, subtitleSize, {230, 230, 240, 180}, margin + painter.Measure(subtitle, subtitleSize) / 2,
                        110 + titleSize + subtitleSize);
    return image;
}

}  // namespace

const std::vector<FlipBook>& FlipBooks() {
    // A static list, so references to its entries stay valid for the jobs that keep them.
    static const std::vector<FlipBook> books = {
        {"Images\\Effects\\RainbowFish\\Rainbow_", 128, 64},
        {"Images\\MainMenu\\Fish\\fish_", 96, 48},
        {"Images\\MarketWindow\\Customers\\customer_", 64, 96},
    };
    return books;
}

// For example, frame 3 of the fish book is "Images\MainMenu\Fish\fish_3.png".
std::string FlipBookFrame(const FlipBook& book, int number) { return book.prefix + std::to_string(number) + ".png"; }

const std::vector<SplashPage>& SplashPages() {
    static const std::vector<SplashPage> pages = {{"splash1.png", 2, true}};
    return pages;
}

std::string SplashDataFile() { return std::string(SplashFolder) + "splashdata.xml"; }

std::string WallpaperFile(const std::string& location) { return "Images\\Wallpapers\\" + location + ".jpg"; }

std::string WallpaperIconFile(const std::string& location) { return "Images\\Wallpapers\\Icons\\" + location + ".png"; }

std::vector<std::string> WallpaperLocations() {
    std::vector<std::string> locations;
    for (const auto& stage : SceneProjectStages()) {
        for (const std::string& scene : stage) {
            // The location is the scene name up to its first '_', or the whole name if it has
            // none. Repeats are dropped, keeping the order of first appearance.
            const std::string location = scene.substr(0, scene.find('_'));
            if (std::find(locations.begin(), locations.end(), location) == locations.end()) locations.push_back(location);
        }
    }
    return locations;
}

void AddScreenPictureJobs(const MakeContext& context, std::vector<Job>& jobs) {
    for (const FlipBook& book : FlipBooks()) {
        for (int n = 1; n <= book.frames; ++n) {
            const std::string file = FlipBookFrame(book, n);
            // `book` is captured by reference (it lives in the static list); `file` and `n` are
            // captured by value.
            jobs.push_back({file, static_cast<double>(book.width) * book.height * 16, [&context, &book, file, n] {
                                return WritePicture(context.tree, file, PaintFlipBookFrame(book, n));
                            }});
        }
    }
    jobs.push_back({SplashDataFile(), 0, [&context] { return context.tree.Write(SplashDataFile(), SplashDataText()); }});
    for (const SplashPage& page : SplashPages()) {
        const std::string file = SplashFolder + page.file;
        jobs.push_back({file, double(Platform::ScreenWidth) * Platform::ScreenHeight, [&context, file] {
                            GlyphPainter& painter = ThreadGlyphPainter(context.LabelFont());
                            return WritePicture(context.tree, file,
                                                PaintTitlePage("Vantorelle", "a sample content tree", Platform::ScreenWidth,
                                                               Platform::ScreenHeight, 0.55f, painter));
                        }});
    }
    for (const std::string& location : WallpaperLocations()) {
        // Titled as the rooms map names the room, not by its file's name,
        // on one line.
        std::string title = SampleText("Rooms", location);
        // Newlines become spaces so the title is painted on one line.
        std::replace(title.begin(), title.end(), '\n', ' ');
        // One hue per location, shared by its wallpaper and its icon.
        const float hue = static_cast<float>(NameHash(location) % 360) / 360.0f;
        jobs.push_back({WallpaperFile(location), WallpaperWidth * WallpaperHeight, [&context, location, title, hue] {
                            GlyphPainter& painter = ThreadGlyphPainter(context.LabelFont());
                            return WritePicture(context.tree, WallpaperFile(location),
                                                PaintWallpaper(title, hue, painter));
                        }});
        // The icon reuses the title page with an empty subtitle, so only the title is drawn.
        jobs.push_back({WallpaperIconFile(location), WallpaperIconWidth * WallpaperIconHeight, [&context, location, title, hue] {
                            GlyphPainter& painter = ThreadGlyphPainter(context.LabelFont());
                            return WritePicture(context.tree, WallpaperIconFile(location),
                                                PaintTitlePage(title, "", WallpaperIconWidth, WallpaperIconHeight, hue, painter));
                        }});
    }
}

}  // namespace ContentMaker
