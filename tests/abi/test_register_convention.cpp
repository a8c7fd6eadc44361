// The host's register convention where its two independent sides meet: the host stand-in's
// hand-written thunks (host/RegisterCall.S) against the plug-in's compiler-generated side
// (plugin/HostAbi.h). Only meaningful, and only built, for 32-bit x86.
#include "host/RegisterCall.h"
#include "plugin/HostAbi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Received {
    std::vector<uint32_t> words;
    int32_t number = 0, lastIndex = 0, count = 0;
    std::string name, description;
    const uint8_t* kinds = nullptr;
    int32_t accessCode = 0;
    bool accessAnswer = false;
};
Received gReceived;

// Callees compiled the way the plug-in compiles its exports.
void NB_REGCALL NoArguments()
{
    gReceived.words = {};
}
void NB_REGCALL OneArgument(uint32_t a)
{
    gReceived.words = {a};
}
void NB_REGCALL FourArguments(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    gReceived.words = {a, b, c, d};
}
bool NB_REGCALL Truth(int32_t value)
{
    return value != 0;
}
// Pops two stack arguments: called with one, it leaves the stack where the convention does not.
void NB_REGCALL TwoStackArguments(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}

uintptr_t Call(const void* fn, std::vector<uintptr_t> words)
{
    words.resize(std::max<size_t>(words.size(), 3));
    gStackImbalance = 0;
    return CallRegister(fn, words[0], words[1], words[2], words.size() - 3, words.data() + 3);
}

template <typename Function>
const void* Address(Function* function)
{
    return reinterpret_cast<const void*>(function);
}

} // namespace

// The service side of the host stand-in, as the thunks call it.
extern "C" void OnAddAction(int32_t number, const char* name, const char* description,
                            const uint8_t* kinds, int32_t lastIndex, int32_t count)
{
    gReceived.number = number;
    gReceived.name = name;
    gReceived.description = description;
    gReceived.kinds = kinds;
    gReceived.lastIndex = lastIndex;
    gReceived.count = count;
}
extern "C" void OnGetVariable(const char* name, char** value)
{
    gReceived.name = name;
    static char text[] = "host text";
    *value = text;
}
extern "C" void OnSetVariable(const char* name, const char* value)
{
    gReceived.name = name;
    gReceived.description = value;
}
extern "C" bool OnInterfaceAccess(int32_t code, char**)
{
    gReceived.accessCode = code;
    return gReceived.accessAnswer;
}

TEST(RegisterConvention, ExportsReceiveRegistersThenStackArgumentsAndKeepTheStackBalanced)
{
    Call(Address(&NoArguments), {});
    EXPECT_EQ(gStackImbalance, 0u);
    Call(Address(&OneArgument), {0x11});
    EXPECT_EQ(gReceived.words, (std::vector<uint32_t>{0x11}));
    EXPECT_EQ(gStackImbalance, 0u);
    Call(Address(&FourArguments), {0x11, 0x22, 0x33, 0x44});
    EXPECT_EQ(gReceived.words, (std::vector<uint32_t>{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(gStackImbalance, 0u);
}

TEST(RegisterConvention, TruthValueComesBackInAl)
{
    EXPECT_EQ(Call(Address(&Truth), {5}) & 0xFF, 1u);
    EXPECT_EQ(Call(Address(&Truth), {0}) & 0xFF, 0u);
}

TEST(RegisterConvention, HostNoticesACalleeThatPopsTheWrongCount)
{
    Call(Address(&TwoStackArguments), {1, 2, 3, 4});
    EXPECT_EQ(gStackImbalance, 1u);
}

TEST(RegisterConvention, AddActionStackArgumentsArriveInDeclarationOrder)
{
    static const uint8_t kinds[] = {1, 6};
    bitra::CallAddAction(reinterpret_cast<bitra::AddActionService>(&AddActionEntry), 7, "Name",
                         "Description", kinds, 1, 2);
    EXPECT_EQ(gReceived.number, 7);
    EXPECT_EQ(gReceived.name, "Name");
    EXPECT_EQ(gReceived.description, "Description");
    EXPECT_EQ(gReceived.kinds, kinds);
    EXPECT_EQ(gReceived.lastIndex, 1);
    EXPECT_EQ(gReceived.count, 2);
}

TEST(RegisterConvention, VariableServicesReceiveBothArguments)
{
    char* value = nullptr;
    reinterpret_cast<bitra::GetVariableService> (&GetVariableEntry)("[Get]", &value);
    EXPECT_EQ(gReceived.name, "[Get]");
    EXPECT_STREQ(value, "host text");
    reinterpret_cast<bitra::SetVariableService> (&SetVariableEntry)("[Set]", "text");
    EXPECT_EQ(gReceived.name, "[Set]");
    EXPECT_EQ(gReceived.description, "text");
}

// The host's answer has garbage above AL: a plug-in that read all of EAX would take false for true.
TEST(RegisterConvention, PluginReadsOnlyAlOfTheInterfaceAccessAnswer)
{
    const auto access = reinterpret_cast<bitra::InterfaceAccessService>(&InterfaceAccessEntry);
    char* variable = nullptr;
    for (const bool answer : {false, true}) {
        gReceived.accessAnswer = answer;
        EXPECT_EQ(access(14, &variable), answer);
        EXPECT_EQ(gReceived.accessCode, 14);
    }
}
