/*
 * Imports drawings from a file in two stages: a plan is made from the detected column layout and
 * the command line's choices, and is then written or merely reported. The layout must be settled
 * before planning, because the plan is built from it. What was planned also decides whether a
 * synthetic sample is set aside and whether anything is written. The report goes to standard
 * output and, on request, to a file as well.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "exchange/history_exchange.h"
#include "exchange/sample_import.h"
#include "tools/tool_options.h"

namespace quinova::tool {

namespace {

// Lists the columns for an error message, counted from 1. A header of Date and Num gives 1 "Date",
// 2 "Num"; with named false it gives 1, 2.
std::string columnList(const std::vector<std::string>& header, bool named) {
  std::string text;
  for (std::size_t c = 0; c < header.size(); ++c) {
    text += (c ? ", " : "") + std::to_string(c + 1);
    if (named) text += " \"" + std::string(trimmed(header[c])) + "\"";
  }
  return text;
}

// Applies the column choices of the command line to the detected layout.
bool applyChoices(const GameProfile& profile, const ParsedOptions& options, const std::string& file,
                  const std::vector<std::string>& firstRecord, ImportLayout& layout, std::string& error) {
  if (options.flag("no-header")) layout.hasHeader = false;
  std::vector<std::string> header = firstRecord;
  // Without a header the first record is data, so its texts are blanked and cannot be taken for
  // column names. The size is kept, which leaves the column count intact.
  if (!layout.hasHeader) header.assign(firstRecord.size(), std::string());
  // Fills in error itself when the column is not found, so the callers below just return false.
  const auto column = [&](const std::string& name) -> std::optional<int> {
    auto c = findColumn(name, header);
    if (!c)
      error = "The file \"" + file + "\" has no column '" + name + "'; its columns are " +
              columnList(firstRecord, layout.hasHeader) + ".";
    return c;
  };
  if (auto text = options.value("date")) {
    auto c = column(*text);
    if (!c) return false;
    layout.dateColumn = *c;
  }
  if (auto text = options.value("date-form")) {
    auto form = parseDateFormName(*text);
    if (!form) {
      error = "--date-form must be auto, mdy or iso, not '" + *text + "'";
      return false;
    }
    layout.dateForm = *form;
  }
  const bool numbersChosen = options.value("numbers") || options.value("list") || options.value("midday") ||
                             options.value("evening");
  // Choosing one source of numbers drops all the detected ones, so that two sources are not mixed.
  // With detected number columns and --list given, numberColumns ends up empty and listColumn
  // alone is set. The extra column is not part of this and stays as detected.
  if (numbersChosen) {
    layout.numberColumns.clear();
    layout.listColumn = layout.middayColumn = layout.eveningColumn = -1;
  }
  if (auto text = options.value("numbers")) {
    std::istringstream list(*text);
    std::string part;
    // The columns are appended in the order typed, so "4,2,3" keeps that order in the layout.
    while (std::getline(list, part, ',')) {
      auto c = column(part);
      if (!c) return false;
      layout.numberColumns.push_back(*c);
    }
  }
  for (auto [name, target] :
       {std::pair{"list", &layout.listColumn}, std::pair{"extra", &layout.extraColumn},
        std::pair{"drawing", &layout.drawingColumn}, std::pair{"midday", &layout.middayColumn},
        std::pair{"evening", &layout.eveningColumn}}) {
    if (auto text = options.value(name)) {
      auto c = column(*text);
      if (!c) return false;
      *target = *c;
    }
  }
  // A midday or evening column already says which drawing it holds, so a detected drawing column
  // is dropped unless --drawing names one. This has to follow the loop above, which sets the named
  // columns.
  if ((options.value("midday") || options.value("evening")) && !options.value("drawing"))
    layout.drawingColumn = -1;
  if (auto text = options.value("every-row")) {
    auto which = readDrawingOfDay(*text);
    if (!which) {
      error = "--every-row must be midday or evening, not '" + *text + "'";
      return false;
    }
    // One drawing of the day now stands for the whole file, so a detected drawing column gives way
    // here too, unless --drawing was given.
    layout.fixedDrawing = which;
    if (!options.value("drawing")) layout.drawingColumn = -1;
  }
  for (auto [name, target] : {std::pair{"from", &layout.from}, std::pair{"to", &layout.to}}) {
    if (auto text = options.value(name)) {
      *target = optionDate(*text);
      if (!*target) {
        error = "--" + std::string(name) + " must be a date (YYYY-MM-DD or M/D/YYYY), not '" + *text + "'";
        return false;
      }
    }
  }
  (void)profile;
  return true;
}

}  // namespace

int importCommand(const Arguments& args) {
  ParsedOptions options;
  std::string error;
  if (!parseOptions(args,
                    {"folder", "from", "to", "report", "date", "date-form", "numbers", "list", "extra",
                     "drawing", "midday", "evening", "every-row"},
                    {"dry-run", "strict", "no-header", "into-sample"}, options, error))
    return fail(error);
  if (options.positional.size() != 2)
    return fail("import needs GAME and FILE (quinova-history import GAME FILE)");
  const GameProfile* profile = profileByName(options.positional[0]);
  if (!profile)
    return fail("unknown game '" + options.positional[0] +
                "' (zentarix, hexavix, pentavix, ternavix, tetravix)");
  const std::string file = options.positional[1];

  // An empty result is treated as failure, which also makes first.front() below valid.
  const auto first = readFirstRecords(file, 61, error);
  if (first.empty()) return fail(error);
  ImportLayout layout = detectLayout(*profile, first);
  if (!applyChoices(*profile, options, file, first.front(), layout, error)) return fail(error);

  HistoryStore store(*profile, options.value("folder").value_or("."));
  // A history holding the synthetic sample is never mixed with real drawings
  // unless --into-sample asks for it: by default the import starts a real one.
  const StoreResult<bool> sample = historyHoldsSample(store);
  if (!sample.ok()) return fail(sample.status().message, exitCodeFor(sample.status()));
  const bool intoSample = options.flag("into-sample");
  // Real drawings start a history of their own when the stored one is the sample and --into-sample
  // is absent. This choice selects the planning call here and the setting aside further down.
  const bool startReal = sample.value() && !intoSample;
  ImportPlan plan;
  StoreStatus status = startReal ? planImportBesideSample(store, file, layout, localToday(), plan)
                                 : planImport(store, file, layout, localToday(), plan);
  if (!status) return fail(status.message);
  const ImportReport& report = plan.report();
  const bool refused = report.refusedRows() > 0;
  const bool strictRefusal = refused && options.flag("strict");
  // Refused rows do not stop an import unless --strict is set. With one bad row among ten, the
  // plan is still written without --strict, and nothing is written with it; the exit code is 1 in
  // both cases unless a later step fails.
  const bool write = !options.flag("dry-run") && !strictRefusal;
  std::string lead;
  if (strictRefusal && !options.flag("dry-run"))
    lead += "Nothing was imported: rows were refused and --strict is set.\n";
  // Repeats where the sample went for the case that writeImport fails afterwards: lead is not
  // printed then, and the user would not learn that the history was moved.
  std::string asideNote;
  // The report file is opened before anything is written, so that a report
  // that cannot be saved at all stops the import before it starts.
  const std::optional<std::string> reportFile = options.value("report");
  std::ofstream reportOut;
  if (reportFile) {
    reportOut.open(*reportFile, std::ios::binary | std::ios::trunc);
    if (!reportOut)
      return fail("The report could not be saved to \"" + *reportFile + "\" (" + std::strerror(errno) +
                  "). Nothing was imported.");
  }
  if (startReal) {
    const std::filesystem::path aside = store.sampleAsidePath();
    // The sample is moved only when there is something to put in its place. The move comes before
    // writeImport, which needs the place to be free for the real history.
    if (write && report.toAdd > 0) {
      status = store.setSampleAside(aside);
      if (!status) return fail(status.message, exitCodeFor(status));
      lead += sampleSetAsideText(aside) + "\n";
      asideNote = " The sample history is kept as \"" + aside.string() + "\".";
    } else if (options.flag("dry-run")) {
      lead += sampleWouldBeSetAsideText(aside) + " (--into-sample adds to the sample instead.)\n";
    } else {
      lead += sampleKeptText() + "\n";
    }
  }
  if (write) {
    status = writeImport(store, plan);
    if (!status) return fail(status.message + asideNote, exitCodeFor(status));
    if (sample.value() && intoSample && report.toAdd > 0) lead += addedIntoSampleText() + "\n";
  }
  std::string text = lead + (lead.empty() ? "" : "\n") + reportText(report, write);
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
  if (reportFile) {
    reportOut << text;
    // Closing flushes the buffered text, so a write error may show up only now; the stream is
    // therefore tested after the close.
    reportOut.close();
    if (!reportOut)
      return fail(std::string(write ? "The import was done" : "The check was done") +
                      ", but the report could not be saved to \"" + *reportFile + "\"; it is shown above.",
                  kExitReportNotSaved);
  }
  // Reached when any requested report was saved. A report that could not be saved returns 3 above,
  // even if rows were refused.
  return refused ? kExitRefused : kExitDone;
}

}  // namespace quinova::tool
