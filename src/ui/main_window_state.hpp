#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zanbarud {

// The step-details cells the panels compute from, Label2(index): the basic salary, the transport allowance
// and the net with the cost of living.
inline constexpr int kBasicCell = 1;
inline constexpr int kTransportCell = 3;
inline constexpr int kNetWithCostOfLivingCell = 18;

// What the calculator panels and the dialogs read of the main window's selection. Form1 implements it;
// a panel's tests can give it a small fake. Every figure is read back from what the window shows, as the
// panels compute from the displayed cells.
class MainWindowState {
  public:
    virtual ~MainWindowState() = default;

    // Position of the selected sector in Combo3 (−1 none) and its code (0 none).
    virtual int SectorPosition() const = 0;
    virtual int SectorCode() const = 0;
    // The selected scale's code, nothing while the scale list is empty or unselected.
    virtual std::optional<int> ScaleCode() const = 0;
    // Position of the selected rank in Combo2 (−1 none) and its text as the list shows it.
    virtual int RankPosition() const = 0;
    virtual std::string_view RankName() const = 0;

    // The selected step, from 0 (List1's selection; −1 none), and the ladder's basic-salary texts (List2).
    virtual int StepIndex() const = 0;
    virtual const std::vector<std::string>& LadderBasics() const = 0;

    // The caption of the step-details cell Label2(index) (1 basic, 3 transport, 18 net with cost of living).
    virtual std::string_view DetailCell(int index) const = 0;

    // Moves the selection as a user's choice would: a rank list position (runs the rank selection, which
    // rebuilds the ladder and selects step 1), and a step of the ladder (the hidden list and the three
    // visible columns; runs the step selection).
    virtual void SelectRankAt(int position) = 0;
    virtual void SelectStepAt(int k) = 0;
};

}  // namespace zanbarud
