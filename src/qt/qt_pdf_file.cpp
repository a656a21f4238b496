#include "qt/qt_pdf_file.hpp"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProxyStyle>
#include <QSaveFile>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <array>
#include <cstddef>

#include "qt/qt_modal.hpp"
#include "qt/qt_print_messages.hpp"
#include "qt/qt_text.hpp"
#include "ui/print_follow_up.hpp"
#include "ui/print_texts.hpp"

namespace zanbarud {
namespace {

// A path is read left to right, also inside a right-to-left box: Unicode's isolates keep its slashes in
// place.
QString LeftToRightPath(const QString& path) { return QChar(0x2066) + path + QChar(0x2069); }

// Draws a combo box's text in the box's own direction. A painter starts in the application's direction,
// right to left here, which would show the folder "/home/user" as "home/user/".
class OwnDirectionComboText : public QProxyStyle {
  public:
    OwnDirectionComboText() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ComboBoxLabel) painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Qt's file dialog keeps its history and last folder in the user's settings (QtProject.conf), read when the
// dialog is made and written when it goes; the program keeps nothing between runs, so while this lives the
// user's settings are looked for in a folder of its own, removed with it. Where the settings are looked for
// is the whole process's: the folders they were looked for in before are put back. Without a temporary
// folder the settings stay where they were.
class DialogSettingsFolder {
  public:
    DialogSettingsFolder() {
        if (!folder_.isValid()) return;
        for (std::size_t i = 0; i < kFormats.size(); ++i) {
            previous_[i] = UserFolder(kFormats[i]);
            QSettings::setPath(kFormats[i], QSettings::UserScope, folder_.path());
        }
        moved_ = true;
    }
    ~DialogSettingsFolder() {
        if (!moved_) return;
        for (std::size_t i = 0; i < kFormats.size(); ++i)
            QSettings::setPath(kFormats[i], QSettings::UserScope, previous_[i]);
    }
    DialogSettingsFolder(const DialogSettingsFolder&) = delete;
    DialogSettingsFolder& operator=(const DialogSettingsFolder&) = delete;

  private:
    static constexpr std::array kFormats{QSettings::NativeFormat, QSettings::IniFormat};

    // Qt tells a format's folder only through the file a settings object would read there.
    static QString UserFolder(QSettings::Format format) {
        return QFileInfo(QSettings(format, QSettings::UserScope, QStringLiteral("QtProject")).fileName())
            .path();
    }

    QTemporaryDir folder_;
    std::array<QString, kFormats.size()> previous_;
    bool moved_ = false;
};

}  // namespace

QString AskPdfFile(QWidget* parent, std::string_view subject) {
    // Made before the dialog, so that it outlives it.
    const DialogSettingsFolder settings;

    // Qt's own dialog, in Arabic like the rest of the program, rather than the desktop's.
    QFileDialog dialog(parent, ToQString(PdfDialogTitle(subject)), QDir::homePath(),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("zanbarud.pdf"));
    // The folder box and the name line show paths, which read left to right in the right-to-left dialog.
    for (const char* name : {"lookInCombo", "fileNameEdit"}) {
        if (auto* box = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
            box->setLayoutDirection(Qt::LeftToRight);
            if (qobject_cast<QComboBox*>(box) != nullptr) {
                auto* style = new OwnDirectionComboText;
                style->setParent(box);
                box->setStyle(style);
            }
        }
    }
    int result = QDialog::Rejected;
    {
        ModalScope scope;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

bool SavePagePdf(const std::vector<PageText>& texts, const QString& file) {
    // Made in memory first: the PDF writer does not tell a short write (a full disk) from a whole one, so
    // the bytes are counted as they go to the file. A page is a few tens of kilobytes.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("zanbarud"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        PaintPageTexts(painter, texts);
        painter.end();
    }
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (target.write(pdf) != pdf.size()) {
        target.cancelWriting();
        return false;
    }
    // The temporary file takes the chosen name only now; it is removed when that fails.
    return target.commit();
}

void ShowPdfSaveFailed(QWidget* parent, const QString& file) {
    ShowPrintWarning(parent, ToQString(print_texts::kSaveFailed) + '\n' + LeftToRightPath(file));
}

void OfferPdfFile(const std::vector<PageText>& texts, std::string_view subject, QWidget* parent) {
    const QString file = AskPdfFile(parent, subject);
    if (file.isEmpty()) return;
    if (!SavePagePdf(texts, file)) ShowPdfSaveFailed(parent, file);
}

}  // namespace zanbarud
