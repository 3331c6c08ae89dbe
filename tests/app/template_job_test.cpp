// The command line's job on a recording stand-in for the outside: a fault
// of the geometry writes nothing, a failed write stops the job with status 1,
// and the files are made before any is written.
#include "app/template_job.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace meridiana {
namespace {

class RecordingOutputs final : public JobOutputs {
public:
    std::vector<std::string> written, errors;
    std::string failingPath;
    std::optional<OutputsFailure> failure;  // the writer's answer, when set
    bool pdfFails = false;
    // Fails on failingPath before any is written, as a full disk would.
    std::optional<OutputsFailure> writeAll(const std::vector<OutputFile>& files) override {
        if (failure) return failure;
        std::vector<std::string> paths;
        for (const OutputFile& file : files) paths.push_back(file.path);
        for (const OutputFile& file : files) {
            if (file.path == failingPath) return OutputsFailure{"'" + file.path + "': No space left on device", {}, paths};
        }
        written = paths;
        return std::nullopt;
    }
    std::string renderPdf(const Drawing&, const PaperLayout&, const Drawing*) override {
        if (pdfFails) throw std::runtime_error("out of memory");
        return "%PDF";
    }
    void reportError(const std::string& line) override { errors.push_back(line); }
};

CommandRequest requestFor(float gnomonLength, const char* templatePath, const char* tablePath) {
    CommandRequest r;
    r.action = CommandAction::Job;
    r.entered.latitude = 45;
    r.entered.longitude = 12;
    r.entered.wallAzimuth = 90;
    r.entered.gnomonLength = gnomonLength;
    r.entered.timeZone = 1;
    if (templatePath) r.templatePath = templatePath;
    if (tablePath) r.tablePath = tablePath;
    r.templateFormat = TemplateFormat::Pdf;
    return r;
}

TEST(TemplateJob, AFaultOfTheGeometryWritesNothing) {
    // A gnomon that the command line refuses but an interactive entry takes:
    // the oblique gnomon overflows the single range.
    RecordingOutputs out;
    const CommandRequest r = requestFor(3e38f, "t.pdf", "t.csv");
    EXPECT_EQ(runTemplateJob(r, r.entered, out), 1);
    EXPECT_TRUE(out.written.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0], "meridiana: errore nel calcolo: Overflow; nessun file scritto");
}

TEST(TemplateJob, AFailedPdfWritesNothing) {
    RecordingOutputs out;
    out.pdfFails = true;
    const CommandRequest r = requestFor(10, "t.pdf", "t.csv");
    EXPECT_EQ(runTemplateJob(r, r.entered, out), 1);
    EXPECT_TRUE(out.written.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_NE(out.errors[0].find("out of memory"), std::string::npos);
}

TEST(TemplateJob, AFailedWriteEndsTheJobWithItsReason) {
    RecordingOutputs out;
    out.failingPath = "t.pdf";
    const CommandRequest r = requestFor(10, "t.pdf", "t.csv");
    EXPECT_EQ(runTemplateJob(r, r.entered, out), 1);
    EXPECT_TRUE(out.written.empty());
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0], "meridiana: impossibile scrivere 't.pdf': No space left on device; nessun file scritto");
}

TEST(TemplateJob, AFailureAfterARenameNamesWhatIsNewAndWhatIsNot) {
    RecordingOutputs out;
    out.failure = OutputsFailure{"'t.csv': Input/output error", {"t.pdf"}, {"t.csv", "-"}};
    const CommandRequest r = requestFor(10, "t.pdf", "t.csv");
    EXPECT_EQ(runTemplateJob(r, r.entered, out), 1);
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0], "meridiana: impossibile scrivere 't.csv': Input/output error; già scritti: 't.pdf'; "
                             "non scritti: 't.csv', '-'");
}

TEST(TemplateJob, WithoutFilesTheAnglesGoToStandardOutput) {
    RecordingOutputs out;
    const CommandRequest r = requestFor(10, nullptr, nullptr);
    EXPECT_EQ(runTemplateJob(r, r.entered, out), 0);
    EXPECT_EQ(out.written, std::vector<std::string>{"-"});
    EXPECT_TRUE(out.errors.empty());
}

}  // namespace
}  // namespace meridiana
