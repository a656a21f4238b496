#include "ui/program.hpp"

#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/form3.hpp"
#include "ui/form4.hpp"
#include "ui/form5.hpp"
#include "ui/form6.hpp"

namespace zanbarud {

Program::Program(Application& app, Services& services)
    : app_(app), services_(services), form1_(std::make_unique<Form1>(app, services, *this)) {}

// The secondary windows go first: the teacher level dialog refers to the main window.
Program::~Program() {
    form6_.reset();
    form5_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

void Program::Start() { form1_->Show(); }

// A secondary window that was closed is replaced by a new one, so that each opening starts from its
// design state as well as from its load step. The old one is destroyed here, from the main window's
// handler, never from one of its own.

void Program::ShowAbout() {
    if (!form2_ || !form2_->Loaded()) {
        form2_ = std::make_unique<Form2>(app_, services_, *form1_);
        form2_->OnClosed = [this] { form1_->Show(); };
    }
    form2_->Show();
    form1_->Hide();
}

void Program::ShowMiscScales() {
    if (!form3_ || !form3_->Loaded()) {
        form3_ = std::make_unique<Form3>(app_, services_);
        form3_->OnClosed = [this] { form1_->Show(); };
    }
    form3_->Show();
    form1_->Hide();
}

void Program::ShowIncentives() {
    if (!form4_ || !form4_->Loaded()) form4_ = std::make_unique<Form4>(app_);
    form4_->Show(true);
}

void Program::ShowCareer() {
    if (!form6_ || !form6_->Loaded()) form6_ = std::make_unique<Form6>(app_, services_, *form1_);
    form6_->Show();
}

void Program::ShowTeacherLevel() {
    if (!form5_ || !form5_->Loaded()) form5_ = std::make_unique<Form5>(app_, services_, *form1_);
    form5_->Show(true);
}

}  // namespace zanbarud
