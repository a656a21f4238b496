#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "qt/qt_row_list.hpp"

namespace zanbarud::testing {

// The row a list shows chosen. A list without the focus keeps its current row where the user left it, so
// that a screen reader hears nothing of a selection made from code: the selection is what the model set.
inline int SelectedRow(const RowList& list) { return list.SelectedRow(); }

// Answers the message boxes a test expects and fails the test on any other modal box (which would otherwise
// hang it). The boxes run nested event loops; the watcher's timer runs inside them.
class ModalWatcher {
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        Qt::LayoutDirection direction;
        QStringList buttons;  // the buttons' texts, right to left as shown
    };

    ModalWatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // The next box is answered with this button; Enter presses the default button instead.
    void Answer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    void AnswerWithEnter() { answers_.push_back(QMessageBox::NoButton); }

    // The next file dialog is answered with this file (an empty name cancels it).
    void AnswerFileDialog(const QString& file) { files_.push_back(file); }
    int FileDialogs() const { return fileDialogs_; }
    // The titles of the file dialogs answered, in order.
    const std::vector<QString>& FileDialogTitles() const { return fileDialogTitles_; }

    // The next modal dialog of this class is expected: `inspect` sees it, then it is closed.
    void ExpectDialog(const char* className, std::function<void(QDialog&)> inspect) {
        dialogs_.push_back({className, std::move(inspect), false});
    }
    // The next modal dialog of this class is left to `act`, which closes it itself. It runs once this poll
    // has returned, so that the dialogs it opens are watched too.
    void ExpectDialogToAct(const char* className, std::function<void(QDialog&)> act) {
        dialogs_.push_back({className, std::move(act), true});
    }
    int DialogsSeen() const { return dialogsSeen_; }

    const std::vector<Seen>& Boxes() const { return seen_; }
    const std::vector<QString>& Unexpected() const { return unexpected_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // The program's own modal windows (the incentives, the teacher level dialog) are no boxes.
        if (modal->objectName().startsWith(QLatin1String("Form"))) return;
        if (modal == accepting_) return;
        if (std::find(acting_.begin(), acting_.end(), modal) != acting_.end()) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && !files_.empty()) {
            const QString file = files_.front();
            files_.pop_front();
            ++fileDialogs_;
            fileDialogTitles_.push_back(dialog->windowTitle());
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                // A dialog whose name line has the focus (the application has an active window) would
                // keep the name typed there.
                if (QWidget* focus = dialog->focusWidget()) focus->clearFocus();
                dialog->selectFile(file);
                // Accepted once this poll has returned: the dialog may ask a question of its own (replace
                // the file?), and a timer's slot does not run again while it is still running.
                accepting_ = dialog;
                QTimer::singleShot(0, dialog, [this, dialog] {
                    accepting_ = nullptr;
                    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public slot
                });
            }
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal);
            dialog != nullptr && !dialogs_.empty() && modal->inherits(dialogs_.front().className)) {
            const ExpectedDialog expected = std::move(dialogs_.front());
            dialogs_.pop_front();
            ++dialogsSeen_;
            if (expected.acts) {
                // Left alone until `act` has returned: what it does may let the events run before the
                // dialogs it opens are shown.
                acting_.emplace_back(dialog);
                QTimer::singleShot(0, dialog, [this, dialog, act = expected.inspect] {
                    act(*dialog);
                    acting_.erase(std::remove_if(acting_.begin(), acting_.end(),
                                                 [dialog](const QPointer<QDialog>& d) {
                                                     return d.isNull() || d == dialog;
                                                 }),
                                  acting_.end());
                });
                return;
            }
            if (expected.inspect) expected.inspect(*dialog);
            dialog->reject();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || answers_.empty()) {
            unexpected_.push_back(box ? box->text() : modal->metaObject()->className());
            modal->close();
            return;
        }
        const QMessageBox::StandardButton answer = answers_.front();
        answers_.pop_front();
        QAbstractButton* defaultButton = box->defaultButton();
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() > b->mapToGlobal(QPoint()).x();
        });
        QStringList texts;
        for (const QAbstractButton* button : buttons) texts.push_back(button->text().remove('&'));
        seen_.push_back(Seen{box->windowTitle(), box->text(), box->icon(),
                             defaultButton ? box->standardButton(defaultButton) : QMessageBox::NoButton,
                             box->layoutDirection(), texts});
        QAbstractButton* button = answer == QMessageBox::NoButton ? defaultButton : box->button(answer);
        if (button == nullptr) {
            unexpected_.push_back(box->text());
            box->close();
            return;
        }
        button->click();
    }

    QTimer timer_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::vector<Seen> seen_;
    std::vector<QString> unexpected_;
    std::deque<QString> files_;
    QPointer<QWidget> accepting_;            // a file dialog about to be accepted
    std::vector<QPointer<QDialog>> acting_;  // dialogs left to the test's own acts
    int fileDialogs_ = 0;
    std::vector<QString> fileDialogTitles_;
    struct ExpectedDialog {
        const char* className;
        std::function<void(QDialog&)> inspect;
        bool acts;  // `inspect` closes the dialog itself
    };
    std::deque<ExpectedDialog> dialogs_;
    int dialogsSeen_ = 0;
};

class QtTest : public ::testing::Test {
  protected:
    void TearDown() override {
        for (const QString& text : watcher.Unexpected())
            ADD_FAILURE() << "unexpected modal box: " << text.toStdString();
    }

    // Lets queued events, deferred ticks and paints run for a while.
    static void Spin(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // The events of a real double click: press, release, then the second press as a double click, release.
    static void DoubleClick(QWidget* widget, QPoint at = {}) {
        if (at.isNull()) at = widget->rect().center();
        const QPointF local(at);
        const QPointF global(widget->mapToGlobal(at));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    ModalWatcher watcher;
};

}  // namespace zanbarud::testing
