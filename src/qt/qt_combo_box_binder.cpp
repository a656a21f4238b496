/*
 * Ties a drop-down control to a QComboBox in both directions. Changes in the model arrive through
 * ApplyProperty and are copied into the widget. A pick or typed text goes the other way, through
 * UserChose or UserTyped, and reaches the model only if Accepts allows it. When it is refused, the
 * widget is set back from the model, whose list index and text are what count.
 */
#include <QComboBox>
#include <QLineEdit>

#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

class ComboBoxBinder : public ControlBinder {
  public:
    ComboBoxBinder(WindowBinder& owner, ComboBox& combo) : ControlBinder(owner, combo) {}

  protected:
    ComboBox& Model() const { return ModelAs<ComboBox>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        combo_ = new Bound<QComboBox>(*this, parent);
        combo_->setMaxVisibleItems(12);
        // activated is the user's choice only (a click in the list, a key, the wheel); never
        // currentIndexChanged.
        QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { UserChose(index); });
        return combo_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::ItemAdded:
                // Takes the new entry to be the last in the model, so this fits appending only;
                // ItemsReset refills the whole list.
                combo_->addItem(ToQString(Model().List(Model().ListCount() - 1)));
                // Qt selects the first entry by itself when an empty box gets one, so the model's
                // index is put back.
                ApplyListIndex();
                break;
            case Property::ItemsReset: {
                combo_->clear();
                combo_->addItems(EntryTexts(Model()));
                ApplyListIndex();
                break;
            }
            case Property::ListIndex:
                ApplyListIndex();
                break;
            case Property::Text:
                // Equal text is left alone because setEditText would move the cursor to the end
                // while the user is typing.
                if (combo_->isEditable() && combo_->currentText() != ToQString(Model().Text())) {
                    combo_->setEditText(ToQString(Model().Text()));
                }
                break;
            case Property::Style: {
                const bool editable = Model().Style() == ComboStyle::DropDownCombo;
                if (combo_->isEditable() != editable) {
                    // Placed first: a drop-down never placed sizes itself to its contents on turning
                    // editable, and measuring a Latin sample there loads a fallback face no caption needs.
                    if (!combo_->testAttribute(Qt::WA_Resized)) ApplyGeometry();
                    combo_->setEditable(editable);
                    if (editable) {
                        combo_->lineEdit()->setMouseTracking(true);
                        // Connected on each switch to editable, since Qt deletes the line edit
                        // when the box stops being editable. textEdited is silent for setEditText.
                        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_,
                                         [this](const QString& text) { UserTyped(text); });
                    }
                }
                break;
            }
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

  private:
    void UserChose(int index) {
        if (!Alive() || Applying()) return;
        if (!Accepts()) {
            // Qt has already shown the new choice by now, so it has to be undone here.
            ApplyScope scope(*this);
            ApplyListIndex();
            return;
        }
        Model().ClickItem(index);
    }

    void UserTyped(const QString& text) {
        if (!Alive() || Applying()) return;
        if (!Accepts()) {
            ApplyScope scope(*this);
            combo_->setEditText(ToQString(Model().Text()));
            return;
        }
        Model().SetText(ToUtf8(text));
    }

    void ApplyListIndex() {
        const int index = Model().ListIndex();
        // An index the widget has no entry for clears the selection: with 3 entries, index 3
        // becomes -1.
        if (combo_->currentIndex() != index) combo_->setCurrentIndex(index < combo_->count() ? index : -1);
        // Comes after the index, because setCurrentIndex overwrites the edit field with the
        // entry's text, or empties it for -1.
        if (combo_->isEditable() && combo_->currentText() != ToQString(Model().Text())) {
            combo_->setEditText(ToQString(Model().Text()));
        }
    }

    QPointer<QComboBox> combo_;
};

}  // namespace

std::unique_ptr<ControlBinder> MakeComboBoxBinder(WindowBinder& owner, ComboBox& combo) {
    return std::make_unique<ComboBoxBinder>(owner, combo);
}

}  // namespace zanbarud
