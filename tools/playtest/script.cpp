/*
 * Runs a playtest script one line at a time. RunCommand cuts off the comment, splits the rest into
 * words, looks the first up in a table and checks the number of the others before it calls the
 * entry. Entries act on the session or the game, and the few that report something write it to the
 * output, which is handed back. Bad names, wrong counts and expectations that do not hold are
 * thrown as a Failure.
 */
#include "playtest/script.h"

#include "engine/platform/files.h"

#include "playtest/packer.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "playtest/spender.h"
#include "ui_menu/widgets/scrolling.h"

namespace zolvane::playtest {
namespace {

using Words = std::vector<std::string>;

std::string ListControls() {
    std::string text;
    for (const auto& [object, point] : Pressables())
        text += Format("{0} {1:0},{2:0}\n", object->Path(), point.x, point.y);
    return text;
}

// Expect uses this with double for numbers and with strings for the rest. Strings are ordered
// character by character, so as text "10" < "9" holds.
template <class T>
bool Compare(const T& actual, const std::string& relation, const T& expected) {
    if (relation == "==") return actual == expected;
    if (relation == "!=") return actual != expected;
    if (relation == "<") return actual < expected;
    if (relation == "<=") return actual <= expected;
    if (relation == ">") return actual > expected;
    if (relation == ">=") return actual >= expected;
    throw Failure("unknown comparison " + relation);
}

void Expect(const Session& session, const Words& words) {
    Json value = session.State();
    for (const std::string& key : Split(words.at(0), '.')) {
        if (!value.IsObject() || !value.Has(key)) throw Failure("the state has no " + words.at(0));
        // The explicit Json makes a separate value first, as what At gives may lie inside the very
        // value that is being replaced.
        value = Json(value.At(key));
    }
    // A list is compared by its length, so an expectation of >= 3 on a list asks for three entries
    // or more.
    if (value.IsArray()) value = Count(value.Items());
    const bool holds = value.IsNumber() ? Compare<double>(value.AsDouble(), words.at(1), ParseFloat(words.at(2)))
                                        : Compare(value.Text(), words.at(1), words.at(2));
    if (!holds) throw Failure(words.at(0) + " is " + value.Text());
}

/// As a player scrolls a list until something in it is in view.
void Reveal(Session& session, const std::string& target) {
    // Several objects may match the target; only the first is scrolled to, and only its list is
    // looked for.
    const std::vector<Ref<Object>> found = ActiveObjects(target);
    if (found.empty()) throw Failure(target + " is nowhere");
    const Ref<ScrollView> list = found.front()->GetInParents<ScrollView>();
    if (!list) throw Failure(target + " is in no list");
    ScrollToShow(list, found.front(), /*instant=*/true);
    session.Frames(1);
}

void Set(Session& session, const Words& words) {
    const int amount = ParseInt(words.at(1));
    if (words.at(0) == "level") return session.SetLevel(amount);
    if (words.at(0) == "skills") return session.SetSkills(amount);
    if (words.at(0) == "pvpRank") return session.SetPvpRank(amount);
    // Any name but the three above is taken for a currency, so a currency that shared one of them
    // could not be set here.
    const auto currency = ParseEnum<CurrencyType>(words.at(0));
    if (!currency) throw Failure("unknown currency " + words.at(0));
    session.SetCurrency(*currency, amount);
}

// RunCommand checks the number of words against both limits before it calls run, which is why the
// entries may index their words unchecked. As run is a plain function pointer, an entry's lambda
// cannot capture anything.
struct Command {
    std::string_view name;
    int fewestWords;
    int mostWords;
    void (*run)(Session& session, const Words& words, std::string& output);
};

// An entry that takes an optional word supplies the default itself: until passes 30 and play makes
// it one run. A limit here must change together with the indices that its lambda uses.
constexpr Command kCommands[] = {
    {"wait", 1, 1, [](Session& s, const Words& w, std::string&) { s.Wait(ParseFloat(w[0])); }},
    {"until", 1, 2,
     [](Session& s, const Words& w, std::string&) { s.Until(w[0], w.size() > 1 ? ParseFloat(w[1]) : 30); }},
    {"tap", 1, 1, [](Session& s, const Words& w, std::string&) { s.Tap(w[0]); }},
    {"reveal", 1, 1, [](Session& s, const Words& w, std::string&) { Reveal(s, w[0]); }},
    {"drag", 2, 2, [](Session& s, const Words& w, std::string&) { s.Drag(w[0], w[1]); }},
    {"type", 0, 100, [](Session& s, const Words& w, std::string&) { s.Type(Join(w, " ")); }},
    {"controls", 0, 0, [](Session&, const Words&, std::string& output) { output = ListControls(); }},
    {"state", 0, 0, [](Session& s, const Words&, std::string& output) { output = s.State().Dump() + "\n"; }},
    {"expect", 3, 3, [](Session& s, const Words& w, std::string&) { Expect(s, w); }},
    {"shot", 1, 1, [](Session& s, const Words& w, std::string&) { s.Shot(w[0]); }},
    {"play", 0, 1, [](Session& s, const Words& w, std::string&) { Play(s, w.empty() ? 1 : ParseInt(w[0])); }},
    {"pack", 0, 0, [](Session& s, const Words&, std::string&) { ArrangeLoot(s); }},
    {"dismiss", 0, 0, [](Session& s, const Words&, std::string&) { DismissPopups(s); }},
    {"spend", 0, 0, [](Session& s, const Words&, std::string&) { Spend(s); }},
    {"monkey", 1, 1, [](Session& s, const Words& w, std::string&) { Monkey(s, ParseInt(w[0])); }},
    {"set", 2, 2, [](Session& s, const Words& w, std::string&) { Set(s, w); }},
    {"sync", 0, 0,
     [](Session& s, const Words&, std::string&) {
         // The frame's end hands what it saved to the writer.
         s.Frames(1);
         // Must come after the frame above, or the latest save might not have reached the writer
         // yet. A false result fails the command, so the script does not go on as if the save were
         // complete.
         if (!Files::Flush()) throw Failure("the save is not all on the disk");
     }},
    {"clock", 1, 1,
     [](Session&, const Words& w, std::string&) { Clock::Advance(TimeSpan::FromHours(ParseFloat(w[0]))); }},
};

}  // namespace

std::string CommandOf(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside an argument
    // cuts the line too, so the type command cannot enter one.
    return Trim(line.substr(0, line.find('#')));
}

std::string RunCommand(Session& session, std::string_view line) {
    Words words = Split(CommandOf(line), ' ', true);
    if (words.empty()) return {};
    // A copy, not a reference: after the erase below, the front of words is the first argument.
    const std::string name = words.front();
    words.erase(words.begin());

    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Failure("unknown command " + name);
    if (Count(words) < command->fewestWords || Count(words) > command->mostWords)
        throw Failure("wrong number of arguments");
    // Stays empty unless the command writes to it, so most commands return an empty string, as a
    // blank line does.
    std::string output;
    command->run(session, words, output);
    return output;
}

}  // namespace zolvane::playtest
