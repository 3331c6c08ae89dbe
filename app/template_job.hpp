#pragma once
// The command line's job: five values to a template and a table, made in
// memory and then written, each file whole or not at all.
#include <optional>
#include <string>

#include "app/command_options.hpp"
#include "drawing/drawing.hpp"
#include "drawing/paper.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// What the job needs from outside; the platform implements it.
class JobOutputs {
public:
    virtual ~JobOutputs() = default;
    // Writes the bytes as the named file ("-": standard output), whole or
    // not at all; the failure's text ("path: reason"), or nothing.
    virtual std::optional<std::string> writeWhole(const std::string& path, const std::string& bytes) = 0;
    // The template as a PDF file's bytes, with the gnomon sheet's after the
    // dial's where one is given; throws std::runtime_error.
    virtual std::string renderPdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet) = 0;
    // One line for standard error (without its line end).
    virtual void reportError(const std::string& line) = 0;
};

// With a shadow board named, writes the board alone. Otherwise entered
// holds the five values (the others are ignored). Makes every file
// the request names, then writes them; with no file named it writes the
// title block's lines (the values and the dial's angles) to standard
// output. Returns the exit status: 0, or 1 after a fault of the geometry
// (nothing written) or a failed write.
int runTemplateJob(const CommandRequest& request, const DialState& entered, JobOutputs& outputs);

}  // namespace meridiana
