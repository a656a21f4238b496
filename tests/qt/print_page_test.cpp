#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "qt/qt_print_page.hpp"

namespace zanbarud {
namespace {

QImage BlankPage(int dpi) {
    const double dotsPerCm = dpi / 2.54;
    QImage page(int(12 * dotsPerCm), int(3 * dotsPerCm), QImage::Format_RGB32);
    page.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    page.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    page.fill(Qt::white);
    return page;
}

// The dark pixels of `page` with no dark pixel of `other` at most one pixel away: what antialiasing cannot
// explain.
int InkMissingFrom(const QImage& page, const QImage& other) {
    const auto dark = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    };
    int missing = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!dark(page, x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(other, x + dx, y + dy);
            }
            if (!near) ++missing;
        }
    }
    return missing;
}

int InkOf(const QImage& page) { return InkMissingFrom(page, BlankPage(page.logicalDpiX())); }

// The print preview replays a recording of the page's painting (a QPicture); the recording must show what
// drawing straight on the page shows, the brackets around an Arabic rank name included.
TEST(PrintPageTest, RecordedPageShowsWhatThePageShows) {
    const char* const titles[] = {
        " سلم رواتب موظف رسمي (المرتبة السادسة)",
        " سلم رواتب الوظائف الصحية (أجر يومي)",
        "(05)",
    };
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        const std::vector<PageText> texts = {
            PageText{PrintFont{"MS Sans Serif", 16, false, {0, 0, 0}}, 1, 1, title}};
        QPicture recording;
        QPainter recorder(&recording);
        PaintPageTexts(recorder, texts);
        recorder.end();

        const int dpi = recording.logicalDpiX();
        QImage direct = BlankPage(dpi);
        QPainter straight(&direct);
        PaintPageTexts(straight, texts);
        straight.end();

        QImage replayed = BlankPage(dpi);
        QPainter player(&replayed);
        player.drawPicture(0, 0, recording);
        player.end();

        ASSERT_GT(InkOf(direct), 100);
        EXPECT_EQ(InkMissingFrom(replayed, direct), 0);
        EXPECT_EQ(InkMissingFrom(direct, replayed), 0);
    }
}

}  // namespace
}  // namespace zanbarud
