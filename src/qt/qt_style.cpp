#include "qt/qt_style.hpp"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// The space between a tooltip's text and its edge, in pixels.
constexpr int kToolTipPadding = 4;
// The windows' buttons come in a few sets of colours; a palette beyond these is drawn with as it is.
constexpr std::size_t kSharedPalettes = 32;
// The width a button's bevel is drawn at to be stretched, and the columns at each end that are its rounded
// corners (Fusion's radius of 2 pixels, antialiased, and the lines inside it).
constexpr int kNarrowBevel = 16;
constexpr int kBevelEnd = 5;

class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void SetZoom(double zoom) { zoom_ = zoom; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Every size the style gives grows with the zoom, so that a zoomed window keeps its proportions.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ToolTipLabelFrameWidth) return ZoomedPixels(kToolTipPadding, zoom_);
        return ZoomedPixels(QProxyStyle::pixelMetric(metric, option, widget), zoom_);
    }

    // Fusion keeps a button's bevel in the pixmap cache under the key of the palette it is drawn with, which
    // is its widget's own: buttons of the same size and colours each drew the same bevel (the eight panel
    // buttons, 0.3 M instructions each at start-up). Drawn with one palette for each set of colours, they
    // share it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_Frame && DrawPlainFrame(*option, *painter, widget)) return;
        if (element == PE_PanelItemViewItem && BareRow(*option)) return;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || button == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton shared = *button;
        shared.palette = SharedPalette(button->palette);
        if (DrawStretchedBevel(shared, *painter, widget)) return;
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

  private:
    // A row neither selected nor given a background of its own: Fusion fills nothing behind it, but first
    // works out the colours of its outlines from the palette for every row it is asked for (the lists' 59
    // rows at start-up, 2.4 K instructions each).
    static bool BareRow(const QStyleOption& option) {
        const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
        return row != nullptr && !(row->state & State_Selected) &&
               row->backgroundBrush.style() == Qt::NoBrush;
    }

    // A button's bevel is the same down every column but the few at its rounded ends: a gradient from top to
    // bottom between two lines. Fusion draws it anew for each size, filling and stroking its rounded outline
    // with antialiasing over the whole width (0.2 M instructions for each of the main window's buttons); it
    // is drawn here once narrow for each height and look, and a wider one made of its ends and as many copies
    // of its middle column as the width takes. A narrow one whose middle columns differ, a painter off whole
    // pixels or a flat button is left to Fusion.
    bool DrawStretchedBevel(const QStyleOptionButton& option, QPainter& painter,
                            const QWidget* widget) const {
        const QRect& r = option.rect;
        if (r.width() <= kNarrowBevel || r.height() <= 0 || (option.features & QStyleOptionButton::Flat) ||
            painter.deviceTransform().type() > QTransform::TxTranslate) {
            return false;
        }
        const QString key = BevelKey(option);
        QPixmap bevel;
        if (!QPixmapCache::find(key, &bevel)) {
            const QImage narrow = NarrowBevel(option, widget);
            if (narrow.isNull()) return false;
            bevel = QPixmap::fromImage(Stretched(narrow, r.width()));
            QPixmapCache::insert(key, bevel);
        }
        // As Fusion draws the bevel it keeps.
        painter.drawPixmap(r.topLeft(), bevel);
        return true;
    }

    // "zanbarud-bevel-<palette>-<state>-<features>-<width>x<height>", written straight: QString::arg took
    // 9 K instructions a key, each of its five numbers a new string searched for its place holder.
    static QString BevelKey(const QStyleOptionButton& option) {
        char text[128] = "zanbarud-bevel-";
        char* end = text + std::strlen(text);
        const auto write = [&](long long number, char after) {
            end = std::to_chars(end, text + sizeof text - 1, number).ptr;
            if (after != 0) *end++ = after;
        };
        write(option.palette.cacheKey(), '-');
        write(static_cast<int>(option.state), '-');
        write(static_cast<int>(option.features), '-');
        write(option.rect.width(), 'x');
        write(option.rect.height(), 0);
        return QString::fromLatin1(text, end - text);
    }

    // The bevel Fusion draws for the option at the narrow width; null when its middle columns are not all
    // the same.
    QImage NarrowBevel(const QStyleOptionButton& option, const QWidget* widget) const {
        QImage narrow(kNarrowBevel, option.rect.height(), QImage::Format_ARGB32_Premultiplied);
        narrow.fill(Qt::transparent);
        {
            QPainter painter(&narrow);
            QStyleOptionButton small = option;
            small.rect = QRect(0, 0, kNarrowBevel, option.rect.height());
            baseStyle()->drawPrimitive(PE_PanelButtonCommand, &small, &painter, widget);
        }
        for (int y = 0; y < narrow.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(narrow.constScanLine(y));
            for (int x = kBevelEnd + 1; x < kNarrowBevel - kBevelEnd; ++x) {
                if (row[x] != row[kBevelEnd]) return {};
            }
        }
        return narrow;
    }

    // The narrow bevel's ends, and its middle column between them as often as `width` takes.
    static QImage Stretched(const QImage& narrow, int width) {
        QImage wide(width, narrow.height(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < narrow.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(narrow.constScanLine(y));
            QRgb* to = reinterpret_cast<QRgb*>(wide.scanLine(y));
            std::copy(from, from + kBevelEnd, to);
            std::fill(to + kBevelEnd, to + width - kBevelEnd, from[kBevelEnd]);
            std::copy(from + kNarrowBevel - kBevelEnd, from + kNarrowBevel, to + width - kBevelEnd);
        }
        return wide;
    }

    // A list's or a text box's frame is a line of one colour round its edge, which Fusion strokes with a pen:
    // a pixel at a time down each side (0.1 M instructions for each list at start-up). Where the painter is
    // on whole pixels the same line is four filled rectangles, in the colour Fusion draws it in.
    bool DrawPlainFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
        const QRect& r = option.rect;
        // A drop-down's list is framed as a menu.
        if (r.width() < 3 || r.height() < 3 ||
            (widget != nullptr && widget->inherits("QComboBoxPrivateContainer")))
            return false;
        if (painter.deviceTransform().type() > QTransform::TxTranslate ||
            painter.testRenderHint(QPainter::Antialiasing) || painter.hasClipping()) {
            return false;
        }
        const std::optional<QColor> colour = FrameColour(option);
        if (!colour) return false;
        const QRect edges[] = {{r.left(), r.top(), r.width(), 1},
                               {r.left(), r.bottom(), r.width(), 1},
                               {r.left(), r.top() + 1, 1, r.height() - 2},
                               {r.right(), r.top() + 1, 1, r.height() - 2}};
        // The pen leaves out pixels where the paint's clip cuts a line (a text box half out of the window
        // lacks a corner), so the frame is filled only where the paint takes it whole.
        const QRegion clip = painter.paintEngine()->systemClip();
        if (!clip.isEmpty()) {
            // What the paint leaves out of the frame's box must all lie inside the line.
            const QRect box = painter.deviceTransform().mapRect(r);
            const QRegion left = QRegion(box) - clip;
            if (!left.isEmpty() && !box.adjusted(1, 1, -1, -1).contains(left.boundingRect())) return false;
        }
        // A clip of several rectangles (a list's ring round its rows) takes each row of a fill outside the
        // largest of them through span clipping, 14 K instructions for a list's side; clipped to the edge
        // itself, which lies inside the paint's clip, the fill is one rectangle again.
        const bool byEdge = clip.rectCount() > 1;
        for (const QRect& edge : edges) {
            if (byEdge) painter.setClipRect(edge);
            painter.fillRect(edge, *colour);
        }
        if (byEdge) painter.setClipping(false);
        return true;
    }

    // The colour of the frame the base style draws with these colours and state, learnt from a small one it
    // draws: none when that is not a line of one opaque colour round an untouched inside.
    std::optional<QColor> FrameColour(const QStyleOption& option) const {
        // By the colours, not the palette's key: each list has a palette of its own, of the same colours.
        for (const FrameLook& known : frameLooks_) {
            if (known.state == option.state && known.palette == option.palette) return known.colour;
        }
        constexpr int kSide = 4;
        QImage probe(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        {
            QPainter painter(&probe);
            QStyleOption small = option;
            small.rect = QRect(0, 0, kSide, kSide);
            baseStyle()->drawPrimitive(PE_Frame, &small, &painter, nullptr);
        }
        const QRgb edge = probe.pixel(0, 0);
        bool plain = qAlpha(edge) == 255;
        for (int y = 0; y < kSide && plain; ++y) {
            for (int x = 0; x < kSide && plain; ++x) {
                const bool onEdge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
                plain = probe.pixel(x, y) == (onEdge ? edge : 0u);
            }
        }
        std::optional<QColor> colour;
        if (plain) colour = QColor::fromRgba(edge);
        if (frameLooks_.size() < kSharedPalettes)
            frameLooks_.push_back({option.palette, option.state, colour});
        return colour;
    }

    // The palette of the same colours as `palette` that was drawn with first.
    QPalette SharedPalette(const QPalette& palette) const {
        for (const QPalette& known : palettes_) {
            if (known == palette) return known;
        }
        if (palettes_.size() < kSharedPalettes) palettes_.push_back(palette);
        return palette;
    }

    double zoom_ = 1;
    mutable std::vector<QPalette> palettes_;
    struct FrameLook {
        QPalette palette;
        State state;
        std::optional<QColor> colour;
    };
    mutable std::vector<FrameLook> frameLooks_;
};

}  // namespace

QStyle* MakeProgramStyle() { return new ProgramStyle(); }

bool IsProgramStyle(const QStyle& style) { return dynamic_cast<const ProgramStyle*>(&style) != nullptr; }

void ZoomProgramLook(double zoom) {
    if (auto* style = dynamic_cast<ProgramStyle*>(QApplication::style())) style->SetZoom(zoom);
    QFont font = QApplication::font();
    font.setPixelSize(FontPixelSize(kProgramFontPoints, zoom));
    QApplication::setFont(font);
}

}  // namespace zanbarud
