#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace backlot {

// Reads saved lines into new records on several threads at once. Reading a line touches nothing but
// the record it fills, so the lines of every registry of a save can be read side by side; the caller
// then registers the records one by one in the order of their lines, which keeps identifier draws,
// duplicate checks and the first failing line exactly as a reading line by line would have them.
class RecordLoader {
public:
    template <class T>
    using Records = std::vector<std::unique_ptr<T>>;

    // Queues `lines` to be read into `out`, one slot per line: the record, or nullptr where the line did
    // not read (T::load returned false, or memory ran out). Both must stay put until run() returns.
    template <class T>
    void add(const std::vector<std::string_view>& lines, Records<T>& out) {
        out.clear();
        out.resize(lines.size());
        for (std::size_t first = 0; first < lines.size(); first += CHUNK_LINES)
            chunks.push_back({&lines, &out, first, std::min(first + CHUNK_LINES, lines.size()), &readChunk<T>});
    }

    // Reads every queued line, on as many threads as help (ParallelTasks). Never throws.
    void run();

    // The lines read into records, on as many threads as help.
    template <class T>
    static Records<T> read(const std::vector<std::string_view>& lines) {
        RecordLoader loader;
        Records<T> records;
        loader.add(lines, records);
        loader.run();
        return records;
    }

private:
    // Small enough to share out evenly, large enough that claiming one costs nothing beside reading it.
    static constexpr std::size_t CHUNK_LINES = 128;
    struct Chunk {
        const std::vector<std::string_view>* lines;
        void* out;
        std::size_t first, last;
        void (*read)(const Chunk&);
    };

    template <class T>
    static void readChunk(const Chunk& chunk) {
        auto& out = *static_cast<Records<T>*>(chunk.out);
        for (std::size_t k = chunk.first; k < chunk.last; ++k) {
            auto record = std::make_unique<T>();
            if (record->load((*chunk.lines)[k])) out[k] = std::move(record);
        }
    }

    std::vector<Chunk> chunks;
};

}  // namespace backlot
