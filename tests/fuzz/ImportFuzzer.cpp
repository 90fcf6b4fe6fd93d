// Fuzzes the exchange reader with a whole import behind it.

#include "tests/fuzz/ImportCheck.h"
#include "tests/fuzz/Mutations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* pData, std::size_t size, std::size_t maxSize);

namespace {

// An import takes time by the entity, and few faults need many of them.
constexpr std::size_t LargeFileSize = 3000;

std::string_view AsText(const std::uint8_t* pData, std::size_t size)
{
    return {reinterpret_cast<const char*>(pData), size};
}

void MutateOnce(tec::fuzz::ExchangeTree& tree, std::minstd_rand& random)
{
    const std::size_t placeCount = tree.GetPlaceCount();
    const std::size_t choice = random() % 14;
    if (choice == 0 || placeCount == 0)
        tree.Duplicate(random());
    else if (choice < 4)
        tree.Borrow(random() % placeCount, random());
    else if (choice < 8)
        tree.SetAttribute(random(), random(), random());
    else
        tree.Spoil(random() % placeCount, random() % 16);
}

void Shrink(tec::fuzz::ExchangeTree& tree, std::minstd_rand& random)
{
    std::vector<int> kept;
    std::ranges::sample(tree.GetEntityIds(), std::back_inserter(kept), 1 + static_cast<int>(random() % 4), random);
    tree.KeepOnly(kept);
}

// 0 when the text does not fit.
std::size_t Store(const tec::fuzz::ExchangeTree& tree, std::uint8_t* pData, std::size_t maxSize)
{
    const std::string text = tree.Text();
    if (text.size() > maxSize)
        return 0;
    std::ranges::copy(text, pData);
    return text.size();
}

// An earlier state of the file for the re-import to start from. It follows from the text, so that a find repeats.
std::string MakeEarlierFile(std::string_view json)
{
    tec::fuzz::ExchangeTree tree(json);
    if (!tree.IsValid())
        return {};
    std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string_view>()(json)));
    MutateOnce(tree, random);
    return tree.Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    tec::ImportOptions options{.insertPoint = {}, .keepBeamSpan = size % 2 == 1, .parametricStairsOnly = size % 7 == 1};
    if (size % 3 == 1)
        options.insertPoint = vela::Vector2d(3.5e9, -1234.5);

    const auto json = AsText(pData, size);
    const std::string earlier = MakeEarlierFile(json);
    const auto converters = size % 5 == 1 ? tec::fuzz::Converters::All : tec::fuzz::Converters::Registered;
    if (const auto fault = tec::fuzz::CheckImport(json, options, earlier, converters); !fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    // Broken JSON has been tried by now, but kept in the corpus it would crowd out the files that import.
    return earlier.empty() ? -1 : 0;
}

// Changed bytes rarely get past the JSON, so most mutations go by the structure.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* pData, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    tec::fuzz::ExchangeTree tree(AsText(pData, size));
    if (!tree.IsValid() || random() % 8 == 0)
        return LLVMFuzzerMutate(pData, size, maxSize);

    if (size > LargeFileSize && random() % 8 != 0)
        Shrink(tree, random);
    for (auto count = 1 + random() % 3; count > 0; --count)
        MutateOnce(tree, random);
    return Store(tree, pData, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* pData, std::size_t size,
                                                 const std::uint8_t* pOther, std::size_t otherSize, std::uint8_t* pOut,
                                                 std::size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    tec::fuzz::ExchangeTree tree(AsText(pData, size));
    tec::fuzz::ExchangeTree other(AsText(pOther, otherSize));
    if (!tree.IsValid() || !other.IsValid())
        return 0;
    Shrink(tree, random);
    Shrink(other, random);
    tree.Splice(other);
    return Store(tree, pOut, maxSize);
}
