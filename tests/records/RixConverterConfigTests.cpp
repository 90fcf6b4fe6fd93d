/*
 * Checks the three tables that GetEntityTypeNameTable() fills: ids by name, the names in order,
 * and the group of a name. The fixture installs its translator before Fill() runs, so a bracketed
 * text in a table went through translation and a bare one did not. One test starts from empty
 * tables, the other from tables that already hold entries, to show which survive.
 */
#include "RixConverterConfig.h"

#include "vela/services/TranslatorManager.h"

#include <gmock/gmock.h>

namespace tec {
namespace {

using testing::ElementsAre;

/// Translated texts come in brackets here, to tell them from raw ones.
class NameTable : public testing::Test
{
protected:
    NameTable()
        : m_previous(vela::TranslatorManager::Get()->SetTranslator(
              [](std::wstring_view, std::wstring_view text) { return L'[' + std::wstring(text) + L']'; }))
    {}
    // The manager outlives the fixture, so the former translator is put back for the tests that
    // follow.
    ~NameTable() override { vela::TranslatorManager::Get()->SetTranslator(m_previous); }

    bool Fill() { return RixConverterConfig().GetEntityTypeNameTable(m_typeIds, m_names, m_groups); }

    std::vector<int> TypeIdsOf(const std::wstring& name) const
    {
        std::vector<int> ids;
        // Equal keys of a multimap keep the order of insertion, so the ids come out as they were
        // added.
        for (auto [entry, end] = m_typeIds.equal_range(name); entry != end; ++entry)
            ids.push_back(entry->second);
        return ids;
    }

    vela::TranslatorManager::Translator m_previous;
    std::multimap<std::wstring, int> m_typeIds;
    std::vector<std::wstring> m_names;
    std::map<std::wstring, std::wstring> m_groups;
};

TEST_F(NameTable, ListsEveryKindInOrderWithItsIdsAndGroup)
{
    ASSERT_TRUE(Fill());

    std::vector<int> idsInOrder;
    for (const std::wstring& name : m_names) {
        for (const int id : TypeIdsOf(name))
            idsInOrder.push_back(id);
    }
    EXPECT_THAT(idsInOrder, ElementsAre(268, 119, 262, 118, 257, 184, 108, 335, 53, 336, 242, 275, 264, 188, 112, 52,
                                        199, 198, 260, 231, 230, 122, 197, 200, 121, 185, 66, 68));
    // The size is checked first, since operator[] adds an entry for a missing name.
    EXPECT_EQ(m_groups.size(), 24U);
    EXPECT_EQ(m_groups[L"[垫层]"], L"[垫层]");
    EXPECT_EQ(m_groups[L"[直行梯段]"], L"组合楼梯");
    EXPECT_EQ(m_groups[L"[参数化楼梯]"], L"[组合楼梯]");
    EXPECT_EQ(m_groups[L"板受力筋"], L"板主筋");
}

TEST_F(NameTable, KeepsWhatTheImporterHasButUngroupsDoorsAndWindows)
{
    // A name that already has an id gets no second one and no group: [垫层] stays at 1.
    m_typeIds = {{L"[垫层]", 1}};
    m_names = {L"墙"};
    m_groups = {{L"[门]", L"门和窗"}, {L"压顶", L"其他"}};

    ASSERT_TRUE(Fill());

    EXPECT_THAT(TypeIdsOf(L"[垫层]"), ElementsAre(1));
    EXPECT_FALSE(m_groups.contains(L"[垫层]"));
    EXPECT_EQ(m_names.size(), 24U);
    EXPECT_EQ(m_names.front(), L"墙");
    EXPECT_THAT(TypeIdsOf(L"压顶"), ElementsAre(185));
    EXPECT_EQ(m_groups[L"压顶"], L"其他");
    EXPECT_EQ(m_groups[L"[门]"], L"[门]");
    EXPECT_FALSE(m_groups.contains(L"[窗]"));
}

} // namespace
} // namespace tec
