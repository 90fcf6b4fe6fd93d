/*
 * Feeds JSON texts to rix::ReadText() and ReadFile() and checks the document or the error that
 * comes back. File() wraps a list of entities in the header, Column() writes one entity, and
 * Read() returns the document or throws the error, which fails a test of good input. The tests of
 * bad input look at the error itself, a single line that begins with the place of the fault.
 * ParseElevation() and rix_cast() are tested here as well.
 */
#include "host/rix/Reader.h"
#include "rix/Columns.h"
#include "rix/Elevation.h"
#include "rix/Structure.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>

namespace {

using morvane::objectbuf::Document;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The entities start on line 2.
std::string File(const std::string& entities)
{
    return "{\"format\": \"rix-json\", \"version\": 1, \"entities\": [\n" + entities + "]}";
}

// The id stands before the attributes, so an "id" passed among them is the repeated one.
std::string Column(const std::string& attributes, int id = 1)
{
    return R"({"class": "Rix2PointColumn", "id": )" + std::to_string(id) + ", " + attributes + "}";
}

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::unique_ptr<Document> Read(const std::string& entities)
{
    rix::ReadResult result = rix::ReadText(File(entities));
    if (!result.opDocument)
        throw std::runtime_error(result.error);
    return std::move(result.opDocument);
}

template <class Objects>
std::vector<int> IdsOf(const Objects& objects)
{
    std::vector<int> ids;
    for (const Rix2Object* pObject : objects)
        ids.push_back(pObject->getID());
    return ids;
}

TEST(Reader, ReadsEveryKindOfAttributeInAnyKeyOrder)
{
    // The second text names each "class" after other attributes, so the reader meets values before
    // it knows what they belong to.
    const char* orders[] = {
        R"({"id": 10, "class": "Rix2PointColumn", "level": {"ref": 1}, "name": "柱\u4e00\"1\"", "topElev": "top-0.1",
            "columnType": -3, "section": {"class": "Rix2RectangleSection", "height": 0.1},
            "shape": {"class": "Rix2PointShape", "insertPt": [3500000000.123, -2], "mirrorFlag": true,
                      "obliqueDir": [4, 5, 6], "angle": 1e-400}})",
        R"({"shape": {"angle": 1e-400, "obliqueDir": [4, 5, 6], "mirrorFlag": true, "class": "Rix2PointShape",
                      "insertPt": [3500000000.123, -2]},
            "section": {"height": 0.1, "class": "Rix2RectangleSection"}, "columnType": -3, "topElev": "top-0.1",
            "name": "柱\u4e00\"1\"", "id": 10, "level": {"ref": 1}, "class": "Rix2PointColumn"})",
    };
    for (const std::string column : orders) {
        const auto opDocument = Read(R"({"id": 1, "class": "Rix2Level", "elevation": 3000},)" + column);
        const auto* pColumn = rix_cast<Rix2Column>(opDocument->find(10));
        ASSERT_TRUE(pColumn);
        EXPECT_EQ(pColumn->getTypeId(), EntityType::PointColumn);
        EXPECT_EQ(pColumn->getLevelPtr()->getElevation(), 3000);
        EXPECT_EQ(pColumn->getNamePtr()->getValue(), "柱一\"1\"");
        EXPECT_EQ(pColumn->getTopElevPtr()->getValue(), "top-0.1");
        EXPECT_EQ(pColumn->getColumnType(), -3);
        // An attribute that is not written reads as absent and its pointer as null; a missing
        // number, such as the width below, reads as 0.
        EXPECT_FALSE(pColumn->hasBottomElev() || pColumn->getBottomElevPtr());

        const auto* pSection = rix_cast<Rix2RectangleSection>(pColumn->getSectionPtr());
        ASSERT_TRUE(pSection);
        EXPECT_EQ(pSection->getHeight(), 0.1);
        EXPECT_EQ(pSection->getWidth(), 0);

        const auto* pShape = rix_cast<Rix2PointShape>(pColumn->getShapePtr());
        ASSERT_TRUE(pShape);
        EXPECT_EQ(pShape->getInsertPtPtr()->getX(), 3500000000.123);
        EXPECT_EQ(pShape->getInsertPtPtr()->getY(), -2);
        EXPECT_EQ(pShape->getObliqueDirPtr()->getZ(), 6);
        EXPECT_TRUE(pShape->getMirrorFlag() && pShape->hasAngle());
        // 1e-400 is smaller than a double can hold and becomes 0, yet the attribute still counts
        // as written.
        EXPECT_EQ(pShape->getAngle(), 0);
        EXPECT_FALSE(pShape->getBaseInsertPtPtr());
    }
}

TEST(Reader, ReadsLoopsWithBulges)
{
    const auto opDocument =
        Read(R"({"id": 1, "class": "Rix2LocalPolygon", "loops": [[[0, 0], [9, 0, -0.5], [9, 8]], [], [[1, 2, 1]]]})");
    // A vertex without a third number gets bulge 0, and the empty loop keeps its place, so the
    // last loop stays at index 2.
    const auto loops = rix_cast<Rix2Polygon>(opDocument->find(1))->getLoops();
    ASSERT_THAT(loops, ElementsAre(testing::SizeIs(3), testing::IsEmpty(), testing::SizeIs(1)));
    EXPECT_THAT(loops[0][1], testing::FieldsAre(9, 0, -0.5));
    EXPECT_THAT(loops[0][2], testing::FieldsAre(9, 8, 0));
    EXPECT_THAT(loops[2][0], testing::FieldsAre(1, 2, 1));
}

TEST(Reader, FollowsReferencesBothWaysAndKeepsTheOrderOfTheFile)
{
    // Slab 30 has references that lead nowhere (99), back to a level where a shape is due (50) and
    // ahead to a raft where a level is due (7). The reader accepts them: has...() stays true and
    // the getter gives null.
    const auto opDocument = Read(R"(
        {"id": 50, "class": "Rix2Level", "copyOf": {"ref": 2}},
        {"id": 30, "class": "Rix2FaceSlab", "host": {"ref": 99}, "shape": {"ref": 50}, "level": {"ref": 7},
         "children": [{"ref": 7}, {"id": 2147483647, "class": "Rix2FaceSlab", "host": {"ref": 7}}, {"ref": 99}],
         "attachedTo": []},
        {"id": 7, "class": "Rix2FaceRaftFD", "level": {"id": 2, "class": "Rix2Level"}})");
    // An entity written inside another is listed after it and before the next one in the file.
    EXPECT_THAT(IdsOf(opDocument->getEntities()), ElementsAre(30, 2147483647, 7));
    EXPECT_THAT(IdsOf(opDocument->getLevels()), ElementsAre(50, 2));
    EXPECT_FALSE(opDocument->find(99) || opDocument->find(0));
    EXPECT_EQ(opDocument->getLevels()[0]->getCopyOfPtr(), opDocument->find(2));

    const Rix2Entity& slab = *opDocument->getEntities()[0];
    // The unresolved reference to 99 still counts as a child: index 2 gives null, as does index 3,
    // which is past the end.
    ASSERT_EQ(slab.getChildrenCount(), 3u);
    EXPECT_EQ(slab.getChildrenPtr(0), opDocument->find(7));
    EXPECT_EQ(slab.getChildrenPtr(1)->getHostPtr(), opDocument->find(7));
    EXPECT_FALSE(slab.getChildrenPtr(2) || slab.getChildrenPtr(3));
    EXPECT_EQ(slab.getAttachedToCount(), 0u);

    EXPECT_TRUE(slab.hasHost() && slab.hasShape() && slab.hasLevel());
    EXPECT_FALSE(slab.getHostPtr()) << "leads nowhere";
    EXPECT_FALSE(slab.getShapePtr()) << "leads back to a level";
    EXPECT_FALSE(slab.getLevelPtr()) << "leads ahead to a raft";
}

TEST(Cast, HonoursInheritance)
{
    const auto opDocument = Read(R"({"id": 1, "class": "Rix2PointShape"}, {"id": 2, "class": "Rix2Section"})");
    const Rix2Object* pShape = opDocument->find(1);
    // A cast succeeds to the object's own class and its bases, and gives null for an unrelated
    // class, a derived class or a null pointer.
    EXPECT_TRUE(rix_cast<Rix2CustomPointShape>(pShape) && rix_cast<Rix2Shape>(pShape) && rix_cast<Rix2Object>(pShape));
    EXPECT_FALSE(rix_cast<Rix2SectionPointShape>(pShape) || rix_cast<Rix2Entity>(pShape));
    EXPECT_FALSE(rix_cast<Rix2CircleSection>(opDocument->find(2)));
    EXPECT_FALSE(rix_cast<Rix2Shape>(nullptr));
}

TEST(Reader, RefusesFaultyFilesWithOneLine)
{
    // No id is given here, so an "id" among the attributes is the first one and reaches the range
    // check.
    const auto shape = [](const std::string& attributes) {
        return File(R"({"class": "Rix2PointShape", )" + attributes + "}");
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "bad JSON"},
        {File("") + "{}", "bad JSON"},
        {File("") + '\0', "zero byte"},
        {File(Column("\"name\": \"a\tb\"")), "bad JSON"},
        {File(Column("\"name\": \"a\xE6\x9F\"")), "bad encoding"},
        {"{\"\xF0", "bad encoding"},
        {File(Column(R"("name": "\uDC00")")), "bad encoding"},
        {"[]", "one JSON object"},
        {R"({"format": "other"})", R"("format" must be)"},
        {R"({"version": 2})", R"("version" must be 1)"},
        {R"({"format": "rix-json", "entities": []})", R"(has no "version")"},
        {R"({"entities": [], "entities": []})", "repeated attribute"},
        {R"({"units": "mm"})", R"(unknown attribute "units")"},
        {File("1"), "list of objects"},
        {File(R"({"ref": 1})"), "not references"},
        {File(R"({"id": 1})"), R"(no "class")"},
        {File(R"({"name": "a", "shape": {"class": "Rix2PointShape"}})"), R"(no "class")"},
        {File(R"({"name": "a", "class": {}})"), R"("class" must be a text)"},
        {File(R"({"class": "Rix2Shape"})"), R"(unknown class "Rix2Shape")"},
        {File(R"({"class": "Rix2FaceSlab"})"), R"(no "id")"},
        {File(R"({"class": "Rix2Level"})"), R"(no "id")"},
        {File(Column(R"("a\nb": 1)")), R"(unknown attribute "a?b" of Rix2PointColumn)"},
        {File(Column(R"("name": "a", "name": "a")")), R"(repeated attribute "name")"},
        {File(Column(R"("id": 2)")), R"(repeated attribute "id")"},
        {File(Column(R"("class": "Rix2Level")")), R"(repeated attribute "class")"},
        {File(Column(R"("name": null)")), R"("name" of Rix2PointColumn must be a text)"},
        {File(Column(R"("columnType": 1.5)")), "whole number"},
        {File(Column(R"("columnType": 3e9)")), "whole number"},
        {File(Column(R"("topElev": 2.9)")), "elevation text"},
        {File(Column(R"("topElev": "roof")")), R"(unreadable elevation "roof")"},
        {File(Column(R"("section": {"class": "Rix2PointShape"})")), "must be a Rix2Section"},
        {File(Column(R"("children": {"ref": 2})")), "must be a list"},
        {File(Column(R"("host": {"ref": 2, "name": "a"})")), R"(nothing but "ref")"},
        {File(Column(R"("host": {"id": 3, "ref": 2})")), R"(nothing but "ref")"},
        {shape(R"("insertPt": [1])"), "must be [x, y]"},
        {shape(R"("insertPt": [1, 2, 3])"), "must be [x, y]"},
        {shape(R"("obliqueDir": [1, 2, 3, 4])"), "must be [x, y, z]"},
        {shape(R"("mirrorFlag": 1)"), "true or false"},
        {shape(R"("poly": {"class": "Rix2Polygon", "loops": [[0, 0]]})"), "list of loops"},
        {shape(R"("angle": -1000000000001)"), "beyond 1e12"},
        {shape(R"("angle": 9e308)"), "beyond 1e12"},
        {shape(R"("angle": 1e999)"), "beyond 1e12"},
        {shape(R"("id": 0)"), "an id must be"},
        {shape(R"("id": 2147483648)"), "an id must be"},
        {File(Column(R"("shape": {"class": "Rix2PointShape", "id": 1})")), "repeated id 1"},
        {File(Column("\"name\": \"\"", 5) + Repeat("," + Column("\"name\": \"\"", 3), 2)), "repeated id 3"},
        {File(Column(R"("definition": {"ref": 1})")), "cycle"},
        {File(Column(R"("children": [)" + Column(R"("host": {"ref": 1})", 2) + "]")), "cycle"},
        {File(Repeat(R"({"class": "Rix2FaceSlab", "host": )", 100000)), "nested"},
        {File(Repeat(R"({"host": )", 100000)), "nested"},
    };
    for (const auto& [json, cause] : cases) {
        const rix::ReadResult result = rix::ReadText(json);
        // The trace is cut because the longest nested case has more than three million characters.
        SCOPED_TRACE(json.substr(0, 200));
        EXPECT_FALSE(result.opDocument);
        EXPECT_THAT(result.error, HasSubstr(cause));
        EXPECT_THAT(result.error, testing::MatchesRegex("[0-9]+:[0-9]+: [^\n]+"));
    }
}

TEST(Reader, PointsAtTheFault)
{
    // The position is that of the faulty part, not of its entity. In the second case the brace
    // takes column 1, "radius" 2 to 9, the colon 10 and two blanks 11 and 12, so the value stands
    // at 2:13, although its class follows on the next line. The cycle is reported at the number in
    // the reference, 3:9.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"class\": \"Rix2Section\",\n  \"width\": 1}", "3:3: unknown attribute"},
        {"{\"radius\":  true,\n\"class\": \"Rix2CircleSection\"}", "2:13: \"radius\""},
        {"{\"class\": \"Rix2Section\"\n\n x}", "4:2: bad JSON"},
        {"{\"id\": 1, \"class\": \"Rix2Level\", \"copyOf\":\n{\"ref\": 1}}\n\n", "3:9: cycle"},
    };
    for (const auto& [entities, start] : cases)
        EXPECT_THAT(rix::ReadText(File(entities)).error, StartsWith(start));
}

TEST(Reader, FollowsALongChainOfReferencesWithoutRecursion)
{
    // Long enough that a reader calling itself for each reference would go 50,000 calls deep. In
    // the second text the last column refers to the first and closes the ring.
    constexpr int length = 50000;
    std::string chain;
    for (int id = 1; id < length; ++id)
        chain += Column(R"("host": {"ref": )" + std::to_string(id + 1) + "}", id) + ",";
    EXPECT_EQ(Read(chain + Column(R"("name": "end")", length))->getEntities()[0]->getHostPtr()->getID(), 2);
    EXPECT_THAT(rix::ReadText(File(chain + Column(R"("host": {"ref": 1})", length))).error, HasSubstr("cycle"));
}

TEST(Reader, RefusesASmallFileThatStandsForAVastModel)
{
    // Each of the levels is a copy of the one before, and all columns of the first share one section.
    const auto model = [](int levelCount, int columnCount, int vertexCount) {
        // Id 1 is the section, 2 the first level, 3 and up its copies. Columns start at 10,000, so
        // that even 3000 levels do not run into them.
        std::string text = R"({"id": 1, "class": "Rix2Section", "poly": {"class": "Rix2Polygon", "loops": [[[0, 0])" +
                           Repeat(", [1, 1]", vertexCount) + R"(]]}}, {"id": 2, "class": "Rix2Level"})";
        for (int id = 3; id < 2 + levelCount; ++id)
            text += R"(, {"class": "Rix2Level", "id": )" + std::to_string(id) + R"(, "copyOf": {"ref": )" +
                    std::to_string(id - 1) + "}}";
        for (int i = 0; i < columnCount; ++i)
            text += ", " + Column(R"("level": {"ref": 2}, "section": {"ref": 1})", 10'000 + i);
        return rix::ReadText(File(text)).error;
    };
    // 100 levels of 3000 columns stand for 300,000 columns and are accepted; 3000 levels would
    // make 9 million. The last case has one level, but 3000 columns of 10,001 vertices come to 30
    // million vertices.
    EXPECT_EQ(model(100, 3000, 8), "");
    EXPECT_THAT(model(3000, 3000, 3), HasSubstr("level copies repeat"));
    EXPECT_THAT(model(1, 3000, 10'000), HasSubstr("level copies repeat"));
}

TEST(Reader, ReadsAFileOfManyChunksAndNamesItInErrors)
{
    const std::string path = testing::TempDir() + "reader-" + std::to_string(getpid()) + ".rix.json";
    // The names mix characters of three bytes and of one, and the columns come to over 400,000
    // bytes, so a chunk can end inside a character.
    const auto nameOf = [](int id) { return Repeat("柱a", 20) + std::to_string(id); };
    std::string columns;
    for (int id = 1; id <= 3000; ++id)
        columns += Column(R"("name": ")" + nameOf(id) + '"', id) + ",\r\n";

    // The temporary stream closes at the end of the statement, so the text is written before it is
    // read. The byte order mark in front must not count as bad JSON.
    std::ofstream(path) << "\xEF\xBB\xBF" << File(columns + R"({"class": "Rix2Section"})");
    const rix::ReadResult result = rix::ReadFile(path);
    ASSERT_TRUE(result.opDocument) << result.error;
    ASSERT_EQ(result.opDocument->getEntities().size(), 3000u);
    for (const Rix2Entity* pEntity : result.opDocument->getEntities())
        ASSERT_EQ(pEntity->getNamePtr()->getValue(), nameOf(pEntity->getID()));

    std::ofstream(path) << File(columns + R"({"class": "Rix2Roof"})");
    EXPECT_EQ(rix::ReadFile(path).error, path + R"(:3002:11: unknown class "Rix2Roof")");

    std::filesystem::remove(path);
    EXPECT_THAT(rix::ReadFile(path).error, StartsWith(path + ": cannot be read"));
    EXPECT_THAT(rix::ReadFile(testing::TempDir()).error, HasSubstr("cannot be read"));
}

TEST(Elevation, IsMetresFromZeroOrFromTheLevel)
{
    // The level is at 6000 and 3000 high. A bare number is measured from zero, an empty text means
    // the bottom, and top-0.1 gives 6000 + 3000 - 100 = 8900. The comparison is exact, so -1.005
    // must come to -1005, which a plain multiplication by 1000 in doubles just misses.
    const std::pair<const char*, double> cases[] = {
        {"", 6000},    {"bottom", 6000},  {"top", 9000}, {"top-0.1", 8900}, {"bottom+.5", 6500},
        {"2.9", 2900}, {"-1.005", -1005}, {"+3", 3000},  {"1e-3", 1},
    };
    for (const auto& [text, height] : cases)
        EXPECT_EQ(rix::ParseElevation(text).value().Resolve(6000, 3000), height) << text;
    // Some of these begin with a readable part, such as 2.9m and top1, so the text has to be used
    // up to its end.
    for (const char* text : {"top1", "top+", "top--1", "-", "Top", "2.9m", "2,9", " 1", "nan", "inf", "2e12", "1e999"})
        EXPECT_FALSE(rix::ParseElevation(text)) << text;
}

} // namespace
