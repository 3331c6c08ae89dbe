#pragma once
// The command line's reading run: the shadow readings and the site to the
// wall's azimuth, as text on standard output.
#include "app/command_options.hpp"
#include "app/template_job.hpp"

namespace meridiana {

// The request's readings (one at least) at its latitude, longitude and zone.
// Returns the exit status (core/exit_status.hpp): success with the report
// written (its warnings included); the error status, with nothing on
// standard output, when a reading's sun is below the horizon or the report
// cannot be written.
int runReadingsJob(const CommandRequest& request, JobOutputs& outputs);

}  // namespace meridiana
