// Test fixture: a fresh directory under the system's temporary directory, removed with all it
// holds; and whole-file helpers. Tests that use it never depend on the current directory.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

class TempDir {
public:
    TempDir()
    {
        static std::atomic<unsigned> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (;;) {
            root_ = base / ("bitra-unit-" + std::to_string(stamp) + "-" +
                            std::to_string(counter.fetch_add(1)));
            if (std::filesystem::create_directory(root_)) {
                break;
            }
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The full name of an entry of the directory.
    std::string Path(const std::string& name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

inline void WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(std::filesystem::path(name), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << name;
}

inline std::vector<uint8_t> ReadWholeFile(const std::string& name)
{
    std::ifstream file(std::filesystem::path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Bytes whose values depend on their offset and on seed, so that misplaced chunks show.
inline std::vector<uint8_t> PatternBytes(size_t count, uint32_t seed = 0)
{
    std::vector<uint8_t> bytes(count);
    uint32_t state = seed * 2654435761u + 12345u;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}
