/*
 * Runs the commands that browse and change a stored history, writing results to one stream and
 * complaints to another. The shared argument reader sorts the words into game, options and
 * leftovers; the command then checks the leftovers, sets up the store and works through the
 * editing functions. Texts are checked before the store is touched, so a usage error cannot change
 * a history. Failed store calls are turned into exit codes by exitCodeFor, which separates a
 * refusal (1) from an error (2).
 */
#include "tools/history_edit_commands.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/edit_texts.h"
#include "store/history_editing.h"
#include "tools/exit_codes.h"

namespace quinova {

namespace {

using tool::exitCodeFor;
constexpr int kDone = tool::kExitDone;
constexpr int kRefused = tool::kExitRefused;
constexpr int kUsage = tool::kExitError;
// A restore preview lists this many differences at most.
constexpr std::size_t kListedDifferences = 20;

// The command's words: the game, the other plain words, and the options.
struct Arguments {
  const GameProfile* profile = nullptr;
  std::vector<std::string> words;  // after the game
  std::string folder = ".";
  // These hold the text as typed; readFilter checks and converts it, since what counts as a number
  // depends on the game.
  std::optional<std::string> from, to, number;
  bool yes = false;
  bool undo = false;
};

// Tries the ISO form first and falls back to the other reader, so both spellings of a date are
// accepted wherever a command takes one.
std::optional<Date> readDate(std::string_view text) {
  if (auto iso = parseIsoDate(text)) return iso;
  return parseDateText(text);
}

// Reads the arguments; on a mistake the message goes to err and nothing comes back.
std::optional<Arguments> readArguments(std::string_view command, const std::vector<std::string>& words,
                                       std::ostream& err, bool dateOptions) {
  Arguments args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Takes the word after the option and moves i onto it, so the loop does not read it again as a
    // game or plain word. The next word is taken whatever it looks like: "--folder --yes" names a
    // folder "--yes". A repeated option replaces the earlier value.
    const auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= words.size()) {
        err << command << ": " << word << " needs a value.\n";
        return false;
      }
      into = words[++i];
      return true;
    };
    std::optional<std::string> folder;
    if (word == "--folder") {
      if (!value(folder)) return std::nullopt;
      args.folder = *folder;
    } else if (dateOptions && word == "--from") {
      if (!value(args.from)) return std::nullopt;
    } else if (dateOptions && word == "--to") {
      if (!value(args.to)) return std::nullopt;
    } else if (dateOptions && word == "--number") {
      if (!value(args.number)) return std::nullopt;
    } else if (!dateOptions && word == "--yes") {
      args.yes = true;
    } else if (!dateOptions && word == "--undo") {
      args.undo = true;
    } else if (word.starts_with("--")) {
      // An option of the other command group ends up here too, because its branch is skipped:
      // --from with dateOptions false is unknown, and so is --yes with it true.
      err << command << ": unknown option " << word << ".\n";
      return std::nullopt;
    } else if (!args.profile) {
      // The first plain word has to be the game, and later ones are kept in order. In "GAME
      // 3/5/2024 Evening" words becomes {"3/5/2024", "Evening"}. Options may stand anywhere
      // between them.
      args.profile = profileByName(word);
      if (!args.profile) {
        err << command << ": unknown game \"" << word
            << "\"; the games are zentarix, hexavix, pentavix, ternavix and tetravix.\n";
        return std::nullopt;
      }
    } else {
      args.words.emplace_back(word);
    }
  }
  if (!args.profile) {
    err << command << ": name the game (zentarix, hexavix, pentavix, ternavix or tetravix).\n";
    return std::nullopt;
  }
  return args;
}

// Builds the filter for a listing; a bound or number that was not given stays unset. Its messages
// begin with "list:", so another command using it would need its own name there.
std::optional<DrawingFilter> readFilter(const Arguments& args, std::ostream& err) {
  const GameProfile& profile = *args.profile;
  DrawingFilter filter;
  // Pairs each text with its field in the filter, so both dates go through the same check and the
  // same message.
  for (auto [text, into] : {std::pair{&args.from, &filter.from}, std::pair{&args.to, &filter.to}}) {
    if (!*text) continue;
    *into = readDate(**text);
    if (!*into) {
      err << "list: \"" << **text << "\" is not a date (M/D/YYYY or YYYY-MM-DD).\n";
      return std::nullopt;
    }
  }
  if (args.number) {
    const std::string& n = *args.number;
    const bool digits = !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
    if (profile.isDigit()) {
      // A digit game is matched on the text, not on its value, so leading zeros count: with
      // ballCount 3, "007" passes and "7" is refused.
      if (!digits || n.size() != static_cast<std::size_t>(profile.ballCount)) {
        err << "list: a straight number of " << profile.programName << " has " << profile.ballCount
            << " digits, not \"" << n << "\".\n";
        return std::nullopt;
      }
      filter.straight = n;
    } else {
      // Two characters at most reach stoi, which keeps it from throwing on an overflow. Other text
      // becomes -1, which the range check refuses as long as lowNumber is above -1.
      const int value = digits && n.size() <= 2 ? std::stoi(n) : -1;
      // One number is accepted if either range reaches it: with highNumber 50 and extraHigh 60, 60
      // passes and 61 does not.
      const int high = std::max(profile.highNumber, profile.extraHigh);
      if (value < profile.lowNumber || value > high) {
        err << "list: the numbers of " << profile.programName << " go from " << profile.lowNumber << " to "
            << high << ", not \"" << n << "\".\n";
        return std::nullopt;
      }
      filter.number = value;
    }
  }
  return filter;
}

}  // namespace

int runListCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> args = readArguments("list", words, err, true);
  if (!args) return kUsage;
  if (!args->words.empty()) {
    err << "list: unexpected \"" << args->words.front() << "\".\n";
    return kUsage;
  }
  const std::optional<DrawingFilter> filter = readFilter(*args, err);
  if (!filter) return kUsage;
  HistoryStore store(*args->profile, args->folder);
  auto rows = listDrawings(store, *filter);
  if (!rows.ok()) {
    err << rows.status().message << "\n";
    return exitCodeFor(rows.status());
  }
  // Counts with an empty filter, so the closing line can set the listed rows against the whole
  // history. Nothing goes to out until both reads have succeeded.
  auto total = countDrawings(store, {});
  if (!total.ok()) {
    err << total.status().message << "\n";
    return exitCodeFor(total.status());
  }
  for (const DrawRecord& r : rows.value()) out << drawingInFull(*args->profile, r) << "\n";
  out << countText(static_cast<std::int64_t>(rows.value().size()), total.value()) << "\n";
  return kDone;
}

int runDeleteCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> args = readArguments("delete", words, err, false);
  if (!args) return kUsage;
  const GameProfile& profile = *args->profile;
  // readArguments accepts these two for both commands without date options, so delete has to turn
  // them away itself.
  if (args->yes || args->undo) {
    err << "delete: unknown option " << (args->yes ? "--yes" : "--undo") << ".\n";
    return kUsage;
  }
  // Only a digit game takes a second word, which names the drawing of the day.
  const std::size_t expected = profile.isDigit() ? 2 : 1;
  if (args->words.empty() || args->words.size() > expected) {
    err << "delete: give the date of the drawing" << (profile.isDigit() ? " and MidDay or Evening" : "")
        << ".\n";
    return kUsage;
  }
  const std::optional<Date> date = readDate(args->words[0]);
  if (!date) {
    err << "delete: \"" << args->words[0] << "\" is not a date (M/D/YYYY or YYYY-MM-DD).\n";
    return kUsage;
  }
  std::string instance;
  if (args->words.size() == 2) {
    const std::string& word = args->words[1];
    if (word != kMidDay && word != kEvening) {
      err << "delete: the drawing is MidDay or Evening, not \"" << word << "\".\n";
      return kUsage;
    }
    instance = word;
  }
  HistoryStore store(profile, args->folder);
  // The same date at both ends limits the listing to that one day.
  auto rows = listDrawings(store, DrawingFilter{*date, *date, std::nullopt, {}});
  if (!rows.ok()) {
    err << rows.status().message << "\n";
    return exitCodeFor(rows.status());
  }
  std::vector<DrawRecord> chosen;
  // Without an instance, all rows of the day are chosen. With one, the spelling must match
  // exactly.
  for (const DrawRecord& r : rows.value())
    if (instance.empty() || r.instance == instance) chosen.push_back(r);
  if (chosen.empty()) {
    err << "There is no drawing for " << dateText(*date) << (instance.empty() ? "" : " (" + instance + ")")
        << " in the history. Nothing was changed.\n";
    return kRefused;
  }
  // A digit game may leave the instance out while the day has a single drawing. If Evening alone
  // is stored, the date is enough; if both are, the command stops with exit code 1 and changes
  // nothing.
  if (profile.isDigit() && instance.empty() && chosen.size() > 1) {
    err << "The history holds both drawings of " << dateText(*date)
        << ": name the one to delete, MidDay or Evening. Nothing was changed.\n";
    return kRefused;
  }
  // The rows go in as they were just read. A Conflict status from this call becomes exit code 1.
  const StoreStatus status = deleteDrawings(store, chosen);
  if (!status) {
    err << changeFailedText(status, EditAction::Delete) << "\n";
    return exitCodeFor(status);
  }
  out << deletedText(chosen.size()) << "\n";
  for (const DrawRecord& r : chosen) out << drawingInFull(profile, r) << "\n";
  return kDone;
}

int runRestoreBackupCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> args = readArguments("restore-backup", words, err, false);
  if (!args) return kUsage;
  if (!args->words.empty()) {
    err << "restore-backup: unexpected \"" << args->words.front() << "\".\n";
    return kUsage;
  }
  const GameProfile& profile = *args->profile;
  HistoryStore store(profile, args->folder);
  // The undo flag picks the copy that is summarized here and, further down, the matching restore
  // call. Both choices must agree, or the preview would describe a different copy from the one put
  // back.
  auto summary = args->undo ? summarizeBeforeRestore(store) : summarizeBackup(store);
  if (!summary.ok()) {
    err << summary.status().message << "\n";
    return exitCodeFor(summary.status());
  }
  for (const std::string& line : copySummaryLines(profile, summary.value(), !args->undo)) out << line << "\n";
  const std::vector<std::string> differences = differenceLines(profile, summary.value().difference);
  // Of 25 differences, 20 are printed and the line after them says "and 5 more differences".
  for (std::size_t i = 0; i < differences.size() && i < kListedDifferences; ++i)
    out << differences[i] << "\n";
  if (differences.size() > kListedDifferences)
    out << "and " << differences.size() - kListedDifferences << " more differences\n";
  // Without --yes the command ends after the preview, and that counts as done (0), not refused.
  // With --yes the same preview is printed before the change.
  if (!args->yes) {
    out << "Nothing was changed: run again with --yes to put " << (args->undo ? "the copy" : "the backup")
        << " back.\n";
    return kDone;
  }
  const StoreStatus status = args->undo ? undoRestore(store) : restoreBackup(store);
  if (!status) {
    err << changeFailedText(status, args->undo ? EditAction::UndoRestore : EditAction::Restore) << "\n";
    return exitCodeFor(status);
  }
  out << (args->undo ? undoneText() : restoredText(store)) << "\n";
  return kDone;
}

}  // namespace quinova
