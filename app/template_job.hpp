#pragma once
// The command line's job: five values to a template and a table, made in
// memory and then written, all of them or none.
#include <optional>
#include <string>
#include <vector>

#include "app/command_options.hpp"
#include "drawing/drawing.hpp"
#include "drawing/paper.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// One file the job writes ("-": standard output) and its bytes.
struct OutputFile {
    std::string path;
    std::string bytes;
};

// Why a set of files was not written: the failure ("'path': reason") and,
// should it come after some files were already in place (a rename that
// went through cannot be undone), which those are and which are not.
struct OutputsFailure {
    std::string reason;
    std::vector<std::string> written, notWritten;
};

// The line for standard error that tells a failed write: the failure, and
// what it left written and not.
std::string writeFailureLine(const OutputsFailure& failure);

// What the job needs from outside; the platform implements it.
class JobOutputs {
public:
    virtual ~JobOutputs() = default;
    // Writes every file whole, all of them or none; the failure, or nothing.
    virtual std::optional<OutputsFailure> writeAll(const std::vector<OutputFile>& files) = 0;
    // The template as a PDF file's bytes, with the gnomon sheet's after the
    // dial's where one is given; throws std::runtime_error.
    virtual std::string renderPdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet) = 0;
    // One line for standard error (without its line end).
    virtual void reportError(const std::string& line) = 0;
    // A report for standard output (the dial's angles, the wall's readings),
    // as the terminal takes it (the files keep UTF-8).
    virtual std::string forTerminal(const std::string& text) { return text; }
};

// With a shadow board named, writes the board alone. Otherwise entered
// holds the five values (the others are ignored). Makes every file
// the request names, then writes them; with no file named it writes the
// title block's lines (the values and the dial's angles) to standard
// output. Returns the exit status (core/exit_status.hpp): success, or the
// error status after a fault of the geometry (nothing written) or a failed write.
int runTemplateJob(const CommandRequest& request, const EnteredValues& entered, JobOutputs& outputs);

}  // namespace meridiana
