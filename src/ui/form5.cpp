#include "ui/form5.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.hpp"
#include "model/program_version.hpp"
#include "pay/step_ladder.hpp"
#include "ui/centre_on_screen.hpp"
#include "ui/form5_texts.hpp"

namespace zanbarud {
namespace {

using namespace form5_texts;

constexpr double kFormWidth = 2190;
constexpr double kFormHeight = 3435;

constexpr Rgb kWindowColour{218, 226, 246};
constexpr Rgb kFrameColour{0, 0, 192};

}  // namespace

Form5::Form5(Application& app, Services& services, MainWindowState& mainWindow)
    : Window(app, "Form5"),
      services_(services),
      main_(mainWindow),
      shape1_(*this, "Shape1"),
      command1_(*this, "Command1"),
      command2_(*this, "Command2") {
    SetCaption(kCaption);
    SetControlBox(false);
    SetBackColor(kWindowColour);
    Move(0, 0, kFormWidth, kFormHeight);

    shape1_.Move(120, 120, 1860, 2160);
    shape1_.SetBorderColor(kFrameColour);
    shape1_.SetBorderWidth(2);
    for (int k = 0; k < 5; ++k) {
        OptionButton& option = Make<OptionButton>(IndexedName("Option1", k), &options_, k);
        option.SetGraphical(false);
        option.SetCaption(kOptionCaptions[k]);
        option.SetBackColor(kWindowColour);
        // The hidden fifth option sits under the fourth.
        option.Move(300, 300 + std::min(k, 3) * 480, 1560, 360);
        option.SetVisible(k < 4);
        option1_[static_cast<std::size_t>(k)] = &option;
    }
    command1_.Move(1080, 2520, 900, 405);
    command1_.SetCaption(kOk);
    command1_.SetDefault(true);
    command2_.Move(120, 2520, 900, 405);
    command2_.SetCaption(kCancel);

    options_.OnClick = [this](int k) { targetLevelIndex_ = k + 1; };
    command1_.OnClick = [this] { Command1_Click(); };
    command2_.OnClick = [this] { Unload(); };
    OnLoad = [this] { Form_Load(); };
}

void Form5::Form_Load() {
    CentreOnScreen(*this);
    targetLevelIndex_ = -1;
    for (OptionButton* option : option1_) option->SetValue(false);
    // The current level's own option is the one to the next level.
    const int current = main_.RankPosition();
    if (current >= 0 && current < static_cast<int>(option1_.size())) {
        option1_[static_cast<std::size_t>(current)]->SetValue(true);
    }
}

void Form5::Command1_Click() {
    if (targetLevelIndex_ < 0) {
        Unload();
        return;
    }
    const std::string oldRank(main_.RankName());
    const int oldStepIndex = main_.StepIndex();
    const double oldBasic = ParseNumber(LadderBasicText(main_.LadderBasics(), oldStepIndex));

    main_.SelectRankAt(targetLevelIndex_);

    // The first step of the target level that pays at least the present basic salary; past the highest
    // one, the highest.
    const std::vector<std::string>& basics = main_.LadderBasics();
    int newStepIndex = -1;
    bool placedOnLastStep = false;
    for (std::size_t k = 0; k < basics.size(); ++k) {
        if (ParseNumber(basics[k]) >= oldBasic) {
            newStepIndex = static_cast<int>(k);
            break;
        }
    }
    if (newStepIndex < 0 && !basics.empty()) {
        newStepIndex = static_cast<int>(basics.size()) - 1;
        placedOnLastStep = true;
    }
    if (newStepIndex >= 0) main_.SelectStepAt(newStepIndex);

    Unload();

    std::string text = oldRank;
    text += kStepSeparator;
    text += FormatNumber(oldStepIndex + 1);
    text += "\r\n";
    text += kMovesTo;
    text += "\r\n";
    text += main_.RankName();
    if (newStepIndex >= 0) {
        text += kStepSeparator;
        text += FormatNumber(newStepIndex + 1);
    }
    if (placedOnLastStep) {
        text += "\r\n";
        text += kPlacedOnLastStep;
    }
    MessageRequest request;
    request.text = std::move(text);
    request.title = std::string(kProgramTitle);
    services_.messages.Show(request);
}

}  // namespace zanbarud
