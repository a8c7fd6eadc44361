/*
 * Dispatches each script line to a named statement handler. When the name is not a statement, the
 * line runs as an action, using the number the plug-in registered under that name. Actions go
 * through CallAction, which copies the slot texts into a ParameterBlock, calls nbExecAction,
 * checks that AL is 0 or 1 and prints True or False; RunAction then pumps messages. The handlers
 * share the host's world state: variables, registered action numbers, created objects, coded
 * answers and queued set-variable answers. Host OnSetVar stores a closure there, so a statement or
 * action runs later from inside the plug-in's set-variable call.
 */
#include "host/Statements.h"

#include "host/ClipboardStatements.h"
#include "host/DialogStatements.h"
#include "host/DropStatements.h"
#include "host/HoldStatement.h"
#include "host/KeyStatements.h"
#include "host/MouseStatements.h"
#include "host/ResourceStatements.h"
#include "host/StatementArgs.h"
#include "host/WindowStatements.h"

#include "host/HostWorld.h"
#include "host/PageDropTarget.h"
#include "host/PageWindow.h"
#include "host/ScriptText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace host {
namespace {

// The host's slot strings for one call: GlobalAlloc copies, freed by the host afterwards.
class ParameterBlock {
public:
    // Slots past texts.size() stay null. The limit of ten is the size of the fixed array, so an
    // eleventh text would be written past its end.
    explicit ParameterBlock(const Args& texts)
    {
        if (texts.size() > 10) throw ScriptError("an action takes at most ten slots");
        for (size_t i = 0; i < texts.size(); ++i) {
            // Each copy includes the terminating zero, hence the extra byte.
            slots_[i] = static_cast<char*>(GlobalAlloc(0, texts[i].size() + 1));
            std::memcpy(slots_[i], texts[i].c_str(), texts[i].size() + 1);
        }
    }
    ~ParameterBlock()
    {
        // Frees whatever pointers the slots hold at destruction, including strings the plug-in
        // wrote into them during the call. GlobalFree returns null on success, so a non-null
        // result marks a failed free and is reported through Fault.
        for (char* slot : slots_)
            if (slot != nullptr && GlobalFree(slot) != nullptr)
                Fault("a slot string was freed twice");
    }
    char** Slots() { return slots_; }

private:
    char* slots_[10] = {};
};

const char* TruthText(const char* call, uintptr_t eax)
{
    // Only the low byte counts. EAX 0x12345601 gives AL 1 and True, while AL 2 is reported through
    // Fault.
    const uint8_t al = eax & 0xFF;
    if (al > 1) Fault(std::string(call) + " returned AL=" + std::to_string(al) + ", not 0 or 1");
    return al != 0 ? "True" : "False";
}

using Statement = std::function<void(PluginModule&, const Args&)>;

// Declared ahead because OnSetVarAnswer looks names up in the table, and the table is defined
// further down.
const std::map<std::string, Statement>& StatementTable();

// With BITRA_HOST_ACTION_LOG set, each action that returns False appends its [LastError] to that
// file, so that an unexpected False says why without changing what the script prints.
void LogFailedAction(const std::string& label)
{
    // An unset or empty variable turns the log off. The file is opened in append mode once per
    // failure, so entries from successive runs accumulate.
    const char* path = std::getenv("BITRA_HOST_ACTION_LOG");
    if (path == nullptr || *path == '\0') return;
    auto found = World().variables.find("[LastError]");
    // A missing [LastError] is logged as empty text.
    const std::string text = found != World().variables.end() ? found->second : "";
    if (FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s -> False: [LastError]=%s\n", label.c_str(), Escape(text).c_str());
        std::fclose(log);
    }
}

// Pumps no messages, so it can run inside the plug-in's set-variable call. The slot strings are
// freed only when the block leaves scope, after the result has been printed.
void CallAction(PluginModule& plugin, const std::string& label, int32_t number, const Args& slots)
{
    ParameterBlock block(slots);
    const uintptr_t eax = plugin.ExecAction(number, block.Slots());
    const char* truth = TruthText("nbExecAction", eax);
    std::printf("%s -> %s\n", label.c_str(), truth);
    if (std::strcmp(truth, "False") == 0) LogFailedAction(label);
}

void RunAction(PluginModule& plugin, const std::string& label, int32_t number, const Args& slots)
{
    CallAction(plugin, label, number, slots);
    // Pumping after the call lets window messages caused by the action be handled before the next
    // statement runs.
    PumpMessages();
}

int32_t ActionNumber(const std::string& name)
{
    auto action = World().actionNumbers.find(name);
    if (action == World().actionNumbers.end()) throw ScriptError("unknown action " + name);
    return action->second;
}

// Host OnSetVar VARIABLE STATEMENT [token...]: the next time the plug-in sets VARIABLE, the
// statement (an action, or a statement such as Children or Show) runs from inside that
// set-variable call, after the ones queued before it for VARIABLE. An action prints
// "OnSetVar VARIABLE: ACTION -> True/False". No messages are pumped there: the plug-in may be
// inside a window handler.
void OnSetVarAnswer(PluginModule& plugin, const Args& args)
{
    // args[0] is OnSetVar and args[1] the variable, so the most is 13: a statement or action name
    // plus up to ten slot tokens.
    NeedArgs(args, 3, 13, "Host OnSetVar VARIABLE STATEMENT [token...]");
    const Args tokens(args.begin() + 2, args.end());
    std::function<void()> statement;
    // A statement name takes precedence over an action of the same name, as it does in
    // RunStatement.
    if (StatementTable().count(tokens[0]) != 0) {
        // tokens is captured by value but plugin by reference, so the PluginModule must outlive
        // the queued answer.
        statement = [&plugin, tokens] { RunStatement(plugin, tokens); };
    } else {
        const std::string label = "OnSetVar " + args[1] + ": " + tokens[0];
        // The number is looked up now, so an unknown action fails when the answer is queued, not
        // when it runs.
        const int32_t number = ActionNumber(tokens[0]);
        const Args slots(tokens.begin() + 1, tokens.end());
        statement = [&plugin, label, number, slots] { CallAction(plugin, label, number, slots); };
    }
    // Answers for one variable queue in the order of their Host OnSetVar statements.
    World().setVariableAnswers[args[1]].push_back(std::move(statement));
}

void ObjectStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 5, 5, "Object NAME LEFT TOP WIDTH HEIGHT");
    HWND window = CreateRectangle(ParseInt(args[1], "LEFT"), ParseInt(args[2], "TOP"),
                                  ParseInt(args[3], "WIDTH"), ParseInt(args[4], "HEIGHT"));
    // Names are not checked for duplicates; a second Object with the same name adds another entry.
    World().objects.push_back({args[0], window});
    PumpMessages();
}

void SetVarStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 2, 2, "SetVar NAME TEXT");
    World().variables[args[0]] = args[1];
}

void ShowStatement(PluginModule&, const Args& args)
{
    NeedArgs(args, 1, 1, "Show NAME");
    auto found = World().variables.find(args[0]);
    // A variable never set prints as empty text, e.g. "NAME=".
    const std::string text = found != World().variables.end() ? found->second : "";
    std::printf("%s=%s\n", args[0].c_str(), Escape(text).c_str());
}

void ExecStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 1, 11, "Exec NUMBER [slot...]");
    const int32_t number = ParseInt(args[0], "NUMBER");
    // The label keeps the number as written, so "Exec 07" prints "Exec 07 -> True" for action 7.
    RunAction(plugin, "Exec " + args[0], number, Args(args.begin() + 1, args.end()));
}

void EditStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 1, 11, "Edit NUMBER [slot...]");
    // Unlike Exec, this prints the slots afterwards, showing what the plug-in wrote back into
    // them; null slots are skipped. No messages are pumped and no failure is logged.
    ParameterBlock block(Args(args.begin() + 1, args.end()));
    WatchForDialogs();
    const uintptr_t eax = plugin.EditAction(ParseInt(args[0], "NUMBER"), block.Slots());
    std::printf("Edit %s -> %s\n", args[0].c_str(), TruthText("nbEditAction", eax));
    for (int slot = 1; slot <= 10; ++slot)
        if (const char* text = block.Slots()[slot - 1])
            std::printf("slot %d=%s\n", slot, Escape(text).c_str());
}

void HostStatement(PluginModule& plugin, const Args& args)
{
    const char* usage = "Host NoInterfaceAccess | Host OldVersion | Host Answer CODE TEXT "
                        "true|false | Host OnSetVar VARIABLE STATEMENT [token...] | "
                        "Host AcceptDrops";
    // OnSetVar is checked before NeedArgs because it takes up to 13 tokens, more than the 4 the
    // other forms allow.
    if (!args.empty() && args[0] == "OnSetVar") {
        OnSetVarAnswer(plugin, args);
        return;
    }
    NeedArgs(args, 1, 4, usage);
    if (args[0] == "NoInterfaceAccess" && args.size() == 1) {
        plugin.RegisterInterfaceAccess(false);
    } else if (args[0] == "OldVersion" && args.size() == 1) {
        World().oldVersion = true;
    } else if (args[0] == "AcceptDrops" && args.size() == 1) {
        AcceptDropsOnPage();
    } else if (args[0] == "Answer" && args.size() == 4 &&
               (args[3] == "true" || args[3] == "false")) {
        // A later Answer for the same code replaces the earlier one.
        World().answers[ParseInt(args[1], "CODE")] = {args[2], args[3] == "true"};
    } else {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

// A string the plug-in replaced must have been freed: its block is no longer a live block of the
// heap, unless a new string took its place.
void CheckReplacedStringFreed(const char* old, char* const (&now)[3])
{
    // If the old pointer still sits in one of the three variables, it was kept or reused for a new
    // string, so there is nothing to check.
    for (const char* text : now)
        if (text == old) return;
    // An old pointer that still validates as a live block of the process heap is taken as never
    // freed.
    if (HeapValidate(GetProcessHeap(), 0, old))
        Fault("nbInitPlugIn replaced a string without freeing it");
}

// nbInitPlugIn again, with variables that hold host strings, as a host that reloads does.
void InitStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 0, 0, "Init");
    char* texts[3] = {};
    for (char*& text : texts) ReplaceHostString(&text, "old host text");
    // The old pointers are kept before the call, because the plug-in overwrites the variables.
    const char* const old[3] = {texts[0], texts[1], texts[2]};
    for (const char* text : old)
        if (!HeapValidate(GetProcessHeap(), 0, text))
            Fault("the host cannot tell its own strings from freed memory");
    plugin.InitPlugIn(0x5C0000, &texts[0], &texts[1], &texts[2]);
    for (const char* text : old) CheckReplacedStringFreed(text, texts);
    std::printf("Init -> name=%s author=%s description=%s\n", QuotedOrNull(texts[0]).c_str(),
                QuotedOrNull(texts[1]).c_str(), QuotedOrNull(texts[2]).c_str());
    // The host frees whatever the three variables end up holding, plug-in strings included;
    // GlobalFree returns non-null when the pointer is not memory it can free.
    for (char* text : texts)
        if (text != nullptr && GlobalFree(text) != nullptr)
            Fault("nbInitPlugIn left a string that is not GlobalAlloc memory");
}

void NbMessageStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 1, 1, "NbMessage CODE");
    // Flushing first writes out the transcript so far before control passes to the plug-in.
    std::fflush(stdout);
    plugin.Message(ParseInt(args[0], "CODE"));
    std::printf("NbMessage %s -> returned\n", args[0].c_str());
}

void AboutStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 0, 0, "About");
    WatchForDialogs();
    plugin.About();
    std::printf("About -> returned\n");
}

void UnloadStatement(PluginModule& plugin, const Args& args)
{
    NeedArgs(args, 0, 0, "Unload");
    // Unload returns true when the library's code is still mapped after FreeLibrary.
    std::printf("Unload -> %s\n", plugin.Unload() ? "library stays loaded" : "library unloaded");
}

const std::map<std::string, Statement>& StatementTable()
{
    // Built once, on the first call. Lookup in the map is exact and case-sensitive, so "show" is
    // not Show and would be tried as an action.
    static const std::map<std::string, Statement> table = {
        {"Object", ObjectStatement},
        {"SetVar", SetVarStatement},
        {"Show", ShowStatement},
        {"Exec", ExecStatement},
        {"Edit", EditStatement},
        {"Host", HostStatement},
        {"Init", InitStatement},
        {"NbMessage", NbMessageStatement},
        {"About", AboutStatement},
        // As a host that unloads the plug-in.
        {"Unload", UnloadStatement},
        {"Message", MessageStatement},
        {"Click", ClickStatement},
        {"Resize", ResizeStatement},
        {"Render", RenderStatement},
        {"Children", ChildrenStatement},
        {"ClickByte", ClickByteStatement},
        {"Focus", FocusStatement},
        {"Key", KeyStatement},
        {"Type", TypeStatement},
        {"OnDialog", OnDialogStatement},
        {"Wait", WaitStatement},
        {"ClipboardFormats", ClipboardFormatsStatement},
        {"ClipboardSequence", ClipboardSequenceStatement},
        {"WaitClipboardChange", WaitClipboardChangeStatement},
        {"Drag", DragStatement},
        {"DragHold", DragHoldStatement},
        {"Wheel", WheelStatement},
        {"ScrollTo", ScrollToStatement},
        {"Pointer", PointerStatement},
        {"Caret", CaretStatement},
        {"DropFiles", DropFilesStatement},
        {"Resources", ResourcesStatement},
        {"Stopwatch", StopwatchStatement},
        {"Hold", HoldStatement},
    };
    return table;
}

} // namespace

void RunStatement(PluginModule& plugin, const std::vector<std::string>& tokens)
{
    // The caller must pass at least one token; front() on an empty vector is undefined.
    const std::string& name = tokens.front();
    const Args args(tokens.begin() + 1, tokens.end());
    if (auto statement = StatementTable().find(name); statement != StatementTable().end()) {
        statement->second(plugin, args);
        return;
    }
    // Any name not in the table is taken as an action, with the remaining tokens as its slots; a
    // name the plug-in never registered throws from ActionNumber.
    RunAction(plugin, name, ActionNumber(name), args);
}

} // namespace host
