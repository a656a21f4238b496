#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pay/step_details.hpp"

namespace zanbarud {

// How each figure of the step details was made: one Arabic sentence per field, naming the rule and its
// inputs with their figures and ending with " = " and the field's text exactly as its cell shows it. A
// field whose text is empty has an empty explanation. The step number needs none.
struct StepExplanations {
    std::string BasicSalary;
    std::string HourValue;
    std::string TransportAllowance;
    std::string AnnualIncrement;
    std::string InternalMandateAllowance;
    std::string RetirementDeduction;
    std::string NetSalary;
    std::string CostOfLivingAmount;
    std::string NetWithCostOfLiving;
};

// The explained fields in the order the details panel shows them, each with its StepDetails name.
struct ExplainedField {
    std::string_view Name;
    std::string StepDetails::*Figure;
    std::string StepExplanations::*Explanation;
};
const std::vector<ExplainedField>& ExplainedFields();

// The explanations of the step that ComputeSelectedStep works out from the same arguments; the figures
// they end with are that step's details.
StepExplanations ExplainSelectedStep(int sectorCode, int scaleCode, int rankListPosition, int rankOwnCode,
                                     const std::vector<std::string>& ladderBasics, int k,
                                     double costOfLivingRate);
// The same, given the step ComputeSelectedStep has already worked out from these arguments, so that a
// window showing both the figures and their explanations computes them once.
StepExplanations ExplainSelectedStep(const SelectedStep& selected, int sectorCode, int scaleCode,
                                     int rankListPosition, int rankOwnCode,
                                     const std::vector<std::string>& ladderBasics, int k,
                                     double costOfLivingRate);

// "10%" for 0.10: how a rate reads inside a sentence.
std::string PercentText(double fraction);

// A rule's sentence ended with " = " and the figure as its cell shows it; empty when the cell is empty,
// since nothing shown needs explaining.
std::string ExplainedFigure(std::string rule, std::string_view figure);
// The same with the rule in pieces, joined with the figure into one text made at its length: adding the
// pieces one by one grew the text, and copied it, several times over.
std::string ExplainedFigure(std::initializer_list<std::string_view> rule, std::string_view figure);

}  // namespace zanbarud
