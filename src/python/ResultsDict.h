#pragma once
// A finished run's results as the dict of `ventaro-calc --format json`, built member by member
// from the same lister as that JSON (ResultsExport.h's WriteResults), without a text between them:
// every float is the double the JSON's shortest text reads back to. The GIL must be held.
#include <pybind11/pybind11.h>

#include <cstdint>
#include <vector>

#include "ResultsExport.h"
#include "Scenario.h"

namespace ventaro::python {

// With the finance view's figures as "finance" where `finance` is given.
pybind11::dict ResultsDict(const ScenarioResult& result, const FinanceFigures* finance = nullptr);

// The lister's members kept in two small blocks, on a worker thread without the GIL, so that the
// run's own memory is freed where it was taken and the thread that makes the dict reads only these.
class RecordedResults : public ResultsWriter {
public:
    RecordedResults(const ScenarioResult& result, const FinanceFigures* finance);
    pybind11::dict Dict() const;

    void Open(const char* key) override;
    void Close() override;
    void Figure(const char* key, double value) override;
    void Whole(const char* key, int64_t value) override;
    void Word(const char* key, const char* word) override;
    void Flow(const char* key, const DArray& flow, int32_t years) override;
    void Json(const char* key, const QByteArray& json) override;

private:
    enum class Kind : uint8_t { Open, Close, Figure, Whole, Word, Flow, Json };
    struct Member {
        Kind kind;
        const char* key;   // the lister's literals
        const char* word;  // of a Word, a literal too
        double figure;
        int64_t whole;     // of a Whole; of a Flow its years, from `first` in flows_; of a Json its index
                           // in jsons_
        std::size_t first;
    };
    std::vector<Member> members_;
    std::vector<double> flows_;
    std::vector<QByteArray> jsons_;
};

}  // namespace ventaro::python
