/*
 * Turns the request's shadow readings into a wall report on the output, with each failure reported
 * as a message and an error status. The survey finishes before anything is written.
 */
#include "app/readings_job.hpp"

#include "app/wall_report.hpp"
#include "app/wall_survey.hpp"
#include "console/error_stop.hpp"
#include "core/exit_status.hpp"

namespace meridiana {

int runReadingsJob(const CommandRequest& request, JobOutputs& outputs) {
    const EnteredValues& site = request.entered;
    const SurveyOutcome outcome = surveyWall({site.latitude, site.longitude, site.timeZone}, request.shadows);
    if (!outcome.survey) {
        // belowHorizon is the index of the reading that failed, so shadowTexts must keep the same
        // order as shadows for the message to quote the right one.
        outputs.reportError("meridiana: " + belowHorizonMessage(request.shadowTexts[outcome.belowHorizon],
                                                                outcome.belowHorizon, outcome.belowHorizonSun));
        return errorExitStatus;
    }
    // The report is for the terminal, as the dial's angles are.
    if (const auto failure = outputs.writeAll({{"-", outputs.forTerminal(wallReport(request.shadows, *outcome.survey))}})) {
        outputs.reportError(writeFailureLine(*failure));
        return errorExitStatus;
    }
    return successExitStatus;
}

}  // namespace meridiana
