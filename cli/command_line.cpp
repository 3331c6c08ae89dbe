#include "cli/command_line.hpp"

#include <cstdio>
#include <ctime>
#include <optional>
#include <getopt.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/command_options.hpp"
#include "app/readings_job.hpp"
#include "app/template_job.hpp"
#include "cli/process.hpp"
#include "cli/user_locale.hpp"
#include "core/exit_status.hpp"
#include "core/translation.hpp"
#include "files/all_or_none.hpp"
#include "files/fd_io.hpp"
#include "pdf/pdf_writer.hpp"

namespace meridiana {

namespace {

const option longOptions[] = {
    {"latitude", required_argument, nullptr, 'l'}, {"longitude", required_argument, nullptr, 'o'},
    {"azimuth", required_argument, nullptr, 'a'},  {"gnomon", required_argument, nullptr, 'g'},
    {"zone", required_argument, nullptr, 'z'},     {"template", required_argument, nullptr, 't'},
    {"table", required_argument, nullptr, 'c'},    {"step", required_argument, nullptr, 's'},
    {"area", required_argument, nullptr, 'r'},     {"paper", required_argument, nullptr, 'p'},
    {"landscape", no_argument, nullptr, 'L'},      {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},        {"mean-time", no_argument, nullptr, 'm'},
    {"year", required_argument, nullptr, 'y'},     {"date-lines", required_argument, nullptr, 'd'},
    {"analemmas", required_argument, nullptr, 'n'},
    // Long names only: values past any character.
    {"gnomon-template", required_argument, nullptr, 1001}, {"equation-of-time", required_argument, nullptr, 1002},
    {"summer-time", no_argument, nullptr, 1003},
    // The wall measured by a nail's shadow.
    {"shadow", required_argument, nullptr, 1004}, {"shadow-board", required_argument, nullptr, 1005},
    {"nail", required_argument, nullptr, 1006},
    {"hours", required_argument, nullptr, 1011},    {"hours-table", required_argument, nullptr, 1012},
    {nullptr, 0, nullptr, 0},
};
// A leading colon: a missing value comes back as ':', apart from an unknown option.
constexpr const char* shortOptions = ":l:o:a:g:z:t:c:s:r:p:LhVmy:d:n:";

// The year of the local calendar today, for the curves of a template that
// names none; nothing if the clock cannot say.
std::optional<int> currentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return std::nullopt;
    return local.tm_year + 1900;
}

const char* longNameOf(int shortName) {
    for (const option& o : longOptions) {
        if (o.name && o.val == shortName) return o.name;
    }
    return nullptr;
}

int usageError(const std::string& message) {
    sayError("meridiana: " + message);
    const std::string hint = inCharset(usageHint(), terminalCharset());
    std::fwrite(hint.data(), 1, hint.size(), stderr);
    return usageExitStatus;
}

// How the option that getopt_long refused was written: a long one as typed
// up to its "=", a short one by its letter.
std::string refusedOption(char** argv, int shortName) {
    const std::string written = argv[optind - 1];
    if (written.rfind("--", 0) == 0 || shortName == 0) return written.substr(0, written.find('='));
    return std::string("-") + static_cast<char>(shortName);
}

class ProcessOutputs final : public JobOutputs {
public:
    std::optional<OutputsFailure> writeAll(const std::vector<OutputFile>& files) override {
        std::vector<FileToWrite> toWrite;
        for (const OutputFile& file : files) toWrite.push_back({file.path, file.bytes, {}});
        auto failure = writeAllOrNone(toWrite);
        if (!failure) return std::nullopt;
        return OutputsFailure{std::move(failure->reason), std::move(failure->written), std::move(failure->notWritten)};
    }
    std::string renderPdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet) override {
        return templatePdf(drawing, layout, gnomonSheet);
    }
    void reportError(const std::string& line) override { sayError(line); }
    std::string forTerminal(const std::string& text) override { return inCharset(text, terminalCharset()); }
};

// The screens first; the files only for values that a run entered to its end.
int interactiveThenFiles(const CommandRequest& request) {
    EnteredValues entered;
    const int status = runProgram(&entered);
    if (status != successExitStatus) {
        sayError(std::string("meridiana: ") + tr("il calcolo non è arrivato alla fine: nessun file scritto"));
        return status;
    }
    ProcessOutputs outputs;
    return runTemplateJob(request, entered, outputs);
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    takeUserLocale();
    std::vector<GivenOption> given;
    opterr = 0;
    for (;;) {
        const int shortName = getopt_long(argc, argv, shortOptions, longOptions, nullptr);
        if (shortName == -1) break;
        if (shortName == ':') return usageError(trf("all'opzione %s manca il valore", {refusedOption(argv, optopt)}));
        const char* name = longNameOf(shortName);
        if (shortName == '?' || !name) {
            const std::string written = argv[optind - 1];
            // A known long option without a value, written with one.
            if (optopt != 0 && written.rfind("--", 0) == 0 && written.find('=') != std::string::npos) {
                return usageError(trf("l'opzione %s non vuole un valore", {refusedOption(argv, optopt)}));
            }
            return usageError(trf("opzione non valida: %s", {refusedOption(argv, optopt)}));
        }
        given.push_back({name, optarg ? optarg : ""});
    }
    if (optind < argc) return usageError(trf("argomento inatteso: %s", {argv[optind]}));

    const CommandReading reading = readCommand(given);
    if (!reading.request) return usageError(reading.error);
    CommandRequest request = *reading.request;
    // Two names of one file ("dial.svg", "./dial.svg", a link to it, "-" and
    // /dev/stdout): the second would replace the first.
    if (const auto clash = sameFileOutputs(request, namesOneFile)) return usageError(*clash);
    // Only a job and the files take the year: the screens alone read no time zone.
    const bool screensOnly = request.action == CommandAction::Interactive && !request.wantsFiles();
    if (!request.year && !screensOnly) request.year = currentYear();
    switch (request.action) {
        case CommandAction::Help: return writeAll(STDOUT_FILENO, helpText(terminalCharset())) ? successExitStatus : errorExitStatus;
        case CommandAction::Version: return writeAll(STDOUT_FILENO, versionText()) ? successExitStatus : errorExitStatus;
        case CommandAction::Job:
        case CommandAction::Board: {
            ProcessOutputs outputs;
            return runTemplateJob(request, request.entered, outputs);
        }
        case CommandAction::Readings: {
            ProcessOutputs outputs;
            return runReadingsJob(request, outputs);
        }
        case CommandAction::Interactive: break;
    }
    return request.wantsFiles() ? interactiveThenFiles(request) : runProgram();
}

}  // namespace meridiana
