#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "persistence/SectionLines.h"

namespace backlot {

// Reads saved lines into new records on several threads at once. Reading a line touches nothing but
// the record it fills, so the lines of every registry of a save can be read side by side; the caller
// then registers the records one by one in the order of their lines, which keeps identifier draws,
// duplicate checks and the first failing line exactly as a reading line by line would have them.
// Since registering stops at the first line that does not read, so does reading: the lines are taken
// in batches, and a registry's lines after the batch that holds its first bad line are never read, so
// a save of junk costs no more than its text.
class RecordLoader {
public:
    template <class T>
    using Records = std::vector<std::unique_ptr<T>>;

    // Queues `lines` to be read into `out`: a record for every line in order up to the first that does
    // not read (T::load returned false, or memory ran out), which is then a nullptr, the last entry.
    // Both must stay put until run() returns.
    template <class T>
    void add(const SectionLines& lines, Records<T>& out) {
        out.clear();
        // Room for the nullptr of a failure, whatever memory is left by then.
        out.reserve(1);
        queues.push_back(std::make_unique<QueueOf<T>>(lines, out));
    }

    // Reads the queued lines batch by batch, all queues' batches at once on as many threads as help
    // (ParallelTasks). Never throws.
    void run();

    // The lines read into records, on as many threads as help.
    template <class T>
    static Records<T> read(const std::vector<std::string_view>& lines) {
        const SectionLines section(lines);
        RecordLoader loader;
        Records<T> records;
        loader.add(section, records);
        loader.run();
        return records;
    }

    // The text of one chunk, the unit of work: small enough to share out evenly, large enough that
    // claiming one costs nothing beside reading it.
    static constexpr std::size_t CHUNK_BYTES = std::size_t{16} << 10;
    // The chunks of one queue's batch: 4 MiB of text, tens of thousands of lines.
    static constexpr std::size_t BATCH_CHUNKS = 256;

private:
    // The lines of one registry and how far they have been read.
    class Queue {
    public:
        explicit Queue(const SectionLines& lines) : lines(lines) {}
        virtual ~Queue() = default;
        // Cuts the next batch into chunks and gives their number: 0 when the lines are done, or stopped at
        // a line that did not read. Never throws.
        std::size_t nextBatch();
        // The chunks of the batch cut last.
        std::size_t chunks() const { return cuts.empty() ? 0 : cuts.size() - 1; }
        // Reads the chunk `k` of the batch into records of its own.
        virtual void read(std::size_t k) = 0;
        // Moves the batch's records to the output in their order, stopping at the first line that did not
        // read. Never throws.
        virtual void collect() = 0;

    protected:
        // Makes room for the records of `chunks` chunks.
        virtual void prepare(std::size_t chunks) = 0;
        // Ends the output with a line that did not read. Never throws.
        virtual void fail() = 0;

        const SectionLines& lines;
        SectionLines::Position next;
        // Chunk k of the batch runs from cuts[k] to cuts[k + 1].
        std::vector<SectionLines::Position> cuts;
        bool stopped = false;
    };

    template <class T>
    class QueueOf final : public Queue {
    public:
        QueueOf(const SectionLines& lines, Records<T>& out) : Queue(lines), out(out) {}

        void read(std::size_t k) override {
            Chunk& chunk = batch[k];
            lines.forEach(cuts[k], cuts[k + 1], [&](std::string_view line) {
                auto record = std::make_unique<T>();
                const bool loaded = record->load(line);
                chunk.records.push_back(loaded ? std::move(record) : nullptr);
                return loaded;
            });
            chunk.finished = true;
        }

        void collect() override {
            if (stopped || batch.empty()) return;
            try {
                std::size_t count = out.size() + 1;
                for (const Chunk& chunk : batch) count += chunk.records.size();
                if (count > out.capacity()) out.reserve(std::max(count, 2 * out.capacity()));
            } catch (...) {
                fail();
                return;
            }
            for (Chunk& chunk : batch) {
                for (auto& record : chunk.records) out.push_back(std::move(record));
                // A chunk cut short by a lack of memory ends where it stopped.
                if (!chunk.finished) out.push_back(nullptr);
                if (!out.empty() && out.back() == nullptr) {
                    stopped = true;
                    break;
                }
            }
            batch.clear();
        }

    private:
        struct Chunk {
            Records<T> records;
            bool finished = false;
        };

        void prepare(std::size_t chunks) override {
            batch.clear();
            batch.resize(chunks);
        }

        void fail() override {
            batch.clear();
            // The reserved room takes the nullptr without allocating; a record read since stands in.
            if (out.empty())
                out.push_back(nullptr);
            else
                out.back().reset();
            stopped = true;
        }

        Records<T>& out;
        // The records of the batch's chunks, each chunk's apart.
        std::vector<Chunk> batch;
    };

    std::vector<std::unique_ptr<Queue>> queues;
};

}  // namespace backlot
