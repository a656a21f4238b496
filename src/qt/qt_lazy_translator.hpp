#pragma once

#include <QString>
#include <QTranslator>
#include <mutex>

namespace zanbarud {

// A translation read from its file only when the first text is asked of it: Qt's own texts show only in
// dialogs, message boxes and menus that come later, if at all, so the file stays out of memory at start-up.
// Every answer is the one the loaded file gives; a file that cannot be read answers nothing, as no
// translation would.
class LazyTranslator : public QTranslator {
  public:
    LazyTranslator(QString fileName, QString directory, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Whether the file has been read (for the test of its being read late).
    bool Loaded() const;

  private:
    QString fileName_;
    QString directory_;
    // Qt asks for texts from any thread, under a shared lock: the file is read once, the askers waiting.
    mutable std::once_flag read_;
    mutable QTranslator file_;
};

}  // namespace zanbarud
