// Imports exchange files into one document by driving the registered converters.
#pragma once

#include "host/importer/ImportContext.h"
#include "host/importer/RunResult.h"

#include <optional>

namespace tec {

struct ImportOptions
{
    /// The plan point that comes to lie at the origin.
    std::optional<vela::Vector2d> insertPoint;
    bool keepBeamSpan = false;
    bool parametricStairsOnly = false;
};

class Importer
{
public:
    explicit Importer(vela::IDocument& document) : m_document(document) {}

    /// Every run after the first is a re-import.
    RunResult Import(const morvane::objectbuf::Document& file, const ImportOptions& options = {});

private:
    vela::IDocument& m_document;
    ExchangeData m_data;
    bool m_hasRun = false;
};

} // namespace tec
