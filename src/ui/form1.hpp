#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_explanations.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"
#include "ui/addition_panel.hpp"
#include "ui/gratuity_panel.hpp"
#include "ui/leave_panel.hpp"
#include "ui/main_window_state.hpp"
#include "ui/mandate_panel.hpp"
#include "ui/overtime_panel.hpp"
#include "ui/pension_panel.hpp"
#include "ui/percentage_panel.hpp"
#include "ui/print_page.hpp"
#include "ui/secondary_windows.hpp"
#include "ui/settlement_panel.hpp"

namespace zanbarud {

// The main window: the sector, scale and rank lists with the step ladder on the right-hand panel
// Picture4, the details of the selected step (Frame5), the cost-of-living rate, the eight calculator panels
// behind the buttons Option1(0…7), the notes drawer Frame9, the clock and the icons. It holds all working
// state of the selection; the panels and Form5 read it through MainWindowState.
//
// The start-up sequence runs on Load (Window::Load or Show), not in the constructor, so that the program
// can attach its observers first. Every handler is also reachable through the controls' own gestures
// (Combo3.ClickItem, List3(c).ClickItem, Option1(i).Click, Timer1.Tick …); the named operations below are
// the same handlers, for the program, the script and the benchmarks.
class Form1 : public Window, public MainWindowState {
  public:
    static constexpr int kPanelCount = 8;
    // Option1(3) "حساب نسبة": the panel shown at start-up and whenever the chosen one is unavailable.
    static constexpr int kDefaultPanel = 3;
    // Option1(4) "نهاية الخدمة" and Option1(5) "خارج دوام": the buttons the selections enable or disable.
    static constexpr int kGratuityPanel = 4;
    static constexpr int kOvertimePanel = 5;
    static constexpr double kWideWidth = 10110;
    static constexpr double kNarrowWidth = 5775;

    Form1(Application& app, Services& services, SecondaryWindows& windows);
    ~Form1() override;

    // MainWindowState
    int SectorPosition() const override;
    int SectorCode() const override;
    std::optional<int> ScaleCode() const override;
    int RankPosition() const override;
    std::string_view RankName() const override;
    int StepIndex() const override;
    const std::vector<std::string>& LadderBasics() const override;
    std::string_view DetailCell(int index) const override;
    void SelectRankAt(int position) override;
    void SelectStepAt(int k) override;

    // The selected scale's name and the selected rank's own code (0 with none), as the lists hold them.
    std::string_view ScaleName() const;
    int RankOwnCode() const;
    // Selects a sector and scale by their codes, the rank at its list position and step k (from 0), each as
    // a user's choice would, so that every panel follows. Nothing moves for a code the lists do not hold.
    void SelectStepOf(int sectorCode, int scaleCode, int rankPosition, int k);
    // "Form6": the career and search window, asked for by the ladder's menu and its shortcut.
    bool OpenWindow(std::string_view name) override;

    // The Click handlers of the three selection lists, the hidden ladder list and the visible ladder
    // columns (c is the column's index in List3).
    void SelectSector();
    void SelectScale();
    void SelectRank();
    void SelectStep();
    void SyncLadderColumns(int c);

    // The cost-of-living rate (Combo12's Click) and switch (Check1's Click).
    void ChooseCostOfLivingRate();
    void ToggleCostOfLiving();
    double CostOfLivingRate() const { return costOfLivingRate_; }

    // Panel switching (Option1's Click), the slides (Timer1, Timer2), the drawer tabs (Image2's Click),
    // the clock (Timer3) and the layout button (Command4).
    void ShowPanel(int index);
    void PanelSlideStep();
    void ToggleNotesDrawer(int index);
    void NotesSlideStep();
    void ClockTick();
    void ToggleWideLayout();
    int CurrentPanelIndex() const { return currentPanelIndex_; }
    // Fits the shown window to where it runs: a screen narrower than the full layout starts it in the narrow
    // one (a phone held upright), and without a system calculator to start the calculator icon is disabled
    // with a tooltip saying so.
    void FitScreen(double screenWidth, bool systemCalculator);

    // The printer icon Image5.
    void PrintScale();
    // The page PrintScale prints, without its question: the selected scale and rank and the ladder as
    // shown (for a preview or a PDF file of the same page).
    PrintedPage LadderPage() const;
    // The ladder as a spreadsheet takes it from the clipboard: the column headings, then every row as the
    // columns show it, cells separated by tabs and each line ended by CR LF.
    std::string LadderTable() const;
    // The ladder's copy command: LadderTable on the clipboard, confirmed as every copy is ("تم النسخ").
    void CopyLadder();
    // Whether the control is one of the ladder's three visible columns, the lists that take the ladder menu.
    bool IsLadderColumn(const Control& control) const;

    MandatePanel& Mandate() { return mandate_; }
    SettlementPanel& Settlement() { return settlement_; }
    PensionPanel& Pension() { return pension_; }
    AdditionPanel& Addition() { return addition_; }
    GratuityPanel& Gratuity() { return gratuity_; }
    OvertimePanel& Overtime() { return overtime_; }
    LeavePanel& Leave() { return leave_; }

  private:
    // Layout and wiring (form1.cpp).
    void CreateIconStrip();
    void CreateSelectionLists();
    void CreateLadder();
    void CreateStepDetails();
    void CreateParameterCells();
    void CreatePanelButtons();
    void CreateCostOfLivingRate();
    void CreateNotesDrawer();
    void AttachHandlers();

    // Start-up (form1_startup.cpp).
    void StartUp();
    void SetCostOfLivingDefault();

    // Selection helpers (form1_selection.cpp).
    void ClearDetailCells();
    // Each details figure's tooltip says how it was made; empty explanations clear them.
    void ShowStepExplanations(const StepExplanations& explanations);
    void ClearLadder();
    void WriteParameterCells(const std::optional<RankParameters>& parameters);
    void WriteStepDetails(const StepDetails& details);
    void FanOutStep(const SelectedStep& selected, const StepExplanations& explanations, int k);
    void SettleTeacherButton();
    void SettleOvertimeButton();
    void SettleGratuityButton();
    void ReshowCurrentPanel();

    // Panels (form1_panels.cpp).
    void PressPanelButton(int index);
    void WriteClockLine();
    void ShowHoverFrame(const Control& over);
    void HoverPanelButton(int index);
    void HoverLink(Label& link);
    void HoverWindowBackground();

    // Actions (form1_actions.cpp).
    void AttachActions();

    Services& services_;
    SecondaryWindows& windows_;

    // Working state. The ladder's basic-salary texts mirror List2, which the step details and the
    // calculators read a step's basic salary from.
    std::vector<std::string> ladderBasics_;
    double costOfLivingRate_ = 0.10;
    int currentPanelIndex_ = kDefaultPanel;
    bool syncingColumns_ = false;
    bool pressingPanelButton_ = false;

    // The right-hand panel and what lies on it.
    Picture picture4_;
    Shape iconStrip_;
    Picture image3_;
    Picture image5_;
    Picture image6_;
    Picture image4_;
    Picture image7_;
    CommandButton command4_;
    Label label9_;
    Label label30_;
    Label label31_;
    ListBox combo3_;
    ListBox combo1_;
    ListBox combo2_;
    std::array<Label*, 3> ladderHeadings_{};  // Label1(19), Label1(17), Label1(18)
    std::array<ListBox*, 3> list3_{};
    ListBox list1_;
    ListBox list2_;
    CheckBox check1_;
    CommandButton command2_;
    Shape shape6_;

    // Step details.
    Frame frame5_;
    Frame frame12_;
    std::array<Label*, 20> label2_{};

    // The hidden parameter cells.
    Frame frame1_;
    std::array<Label*, 8> label1_{};

    // Panel buttons and their hover frame.
    OptionGroup option1Group_;
    std::array<OptionButton*, kPanelCount> option1_{};
    Shape shape7_;

    // Cost-of-living rate.
    ComboBox combo12_;
    Label label53_;

    // Notes drawer and the holders of fixed notes texts.
    Frame frame9_;
    TextBox text1_;
    std::array<Picture*, 2> image2_{};
    Label label10_;
    Label label29_;

    Timer timer1_;
    Timer timer2_;
    Timer timer3_;

    // The calculator panels, last: they create their controls on this window and read its state.
    MandatePanel mandate_;
    SettlementPanel settlement_;
    PensionPanel pension_;
    AdditionPanel addition_;
    GratuityPanel gratuity_;
    OvertimePanel overtime_;
    PercentagePanel percentage_;
    LeavePanel leave_;
    // In Option1 order: Frame2, Frame3, Frame4, Frame16, Frame7, Frame8, Frame10, Frame11.
    std::array<Frame*, kPanelCount> panelFrames_{};
};

}  // namespace zanbarud
