#include <cstddef>
#include <utility>

#include "pay/step_explanations.hpp"
#include "ui/form1.hpp"

namespace zanbarud {

void Form1::ShowStepExplanations(const StepExplanations& explanations) {
    // The value cells of the details panel, by the field each shows.
    const std::pair<int, const std::string*> cells[] = {
        {1, &explanations.BasicSalary},
        {2, &explanations.HourValue},
        {3, &explanations.TransportAllowance},
        {4, &explanations.AnnualIncrement},
        {5, &explanations.InternalMandateAllowance},
        {8, &explanations.RetirementDeduction},
        {7, &explanations.NetSalary},
        {19, &explanations.CostOfLivingAmount},
        {18, &explanations.NetWithCostOfLiving},
    };
    for (const auto& [index, sentence] : cells)
        label2_[static_cast<std::size_t>(index)]->SetToolTip(*sentence);
}

}  // namespace zanbarud
