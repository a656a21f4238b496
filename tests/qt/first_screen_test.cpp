#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "program_fixture.hpp"
#include "qt/qt_first_screen.hpp"

namespace zanbarud::testing {
namespace {

struct ScreenText {
    QRect area;
    QString family;
    QString text;
};

// Reads the file back as the start-up floor does, failing the test on a line not in the written form.
std::vector<ScreenText> ReadBack(const QString& path, QSize& window) {
    std::vector<ScreenText> texts;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    const QStringList size = in.readLine().split(QLatin1Char('\t'));
    EXPECT_EQ(size.size(), 3);
    if (size.size() == 3) window = QSize(size[1].toInt(), size[2].toInt());
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.split(QLatin1Char('\t'));
        EXPECT_EQ(fields.size(), 8) << line.toStdString();
        if (fields.size() != 8) continue;
        texts.push_back({QRect(fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt()),
                         fields[4], fields[7]});
    }
    return texts;
}

const ScreenText* Find(const std::vector<ScreenText>& texts, const char* text) {
    for (const ScreenText& entry : texts) {
        if (entry.text == QString::fromUtf8(text)) return &entry;
    }
    return nullptr;
}

TEST_F(ProgramTest, FirstScreenHoldsWhatTheMainWindowShowsWherePaintedAndNothingHidden) {
    QWidget* window = binding.WidgetOf(Main());
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.txt"));
    ASSERT_TRUE(WriteFirstScreen(*window, path));

    QSize size;
    const std::vector<ScreenText> texts = ReadBack(path, size);
    EXPECT_EQ(size, window->size());
    for (const ScreenText& entry : texts) {
        EXPECT_TRUE(QRect(QPoint(0, 0), size).intersects(entry.area)) << entry.text.toStdString();
        EXPECT_FALSE(entry.family.isEmpty());
    }
    // A list row, in the window's pixels where its list shows it.
    const ScreenText* scale = Find(texts, "موظف رسمي");
    ASSERT_NE(scale, nullptr);
    auto* list = As<RowList>("Combo1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(scale->area.topLeft(), list->mapTo(window, list->RowRect(0).topLeft()));
    // A frame's caption, drawn by the frame itself in its top edge, within the frame.
    const ScreenText* details = Find(texts, "تفاصيل الدرجة المحددة");
    ASSERT_NE(details, nullptr);
    QWidget* frame = WidgetOf("Frame5");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()).contains(details->area));
    // The clock's two lines stay one text, its line break escaped and read back.
    bool clock = false;
    for (const ScreenText& entry : texts) clock = clock || entry.text.contains(QLatin1String("\\n"));
    EXPECT_TRUE(clock);
    // The hidden parameter cells are not painted, so the floor must not paint them either.
    EXPECT_EQ(Find(texts, "الدرجات"), nullptr);
}

TEST(FirstScreenFileTest, AnUnwritablePathIsReported) {
    QWidget window;
    EXPECT_FALSE(WriteFirstScreen(window, QStringLiteral("/proc/no-such-dir/screen.txt")));
}

}  // namespace
}  // namespace zanbarud::testing
