/*
 * Alternates cutting, parallel reading and collecting until no queue yields a chunk; collecting
 * before the next cut lets a queue that met a bad line stop there.
 */
#include "persistence/RecordLoader.h"

#include "core/ParallelTasks.h"

namespace backlot {

std::size_t RecordLoader::Queue::nextBatch() {
    cuts.clear();
    if (stopped || next == lines.end()) return 0;
    try {
        cuts.push_back(next);
        // A batch has one more cut than chunks: 257 positions bound a full 256.
        while (cuts.size() <= BATCH_CHUNKS && cuts.back() != lines.end())
            cuts.push_back(lines.advance(cuts.back(), CHUNK_BYTES));
        prepare(cuts.size() - 1);
    } catch (...) {
        // Empty cuts keep chunks() at 0, so run() gives this queue no task.
        cuts.clear();
        fail();
        return 0;
    }
    next = cuts.back();
    return cuts.size() - 1;
}

void RecordLoader::run() {
    for (;;) {
        std::size_t chunks = 0;
        for (const auto& queue : queues) chunks += queue->nextBatch();
        if (chunks == 0) break;
        // A chunk that runs out of memory leaves the line it was reading, and the rest of it, unread.
        ParallelTasks::run(chunks, [this](std::size_t k) {
            // With queues of 3 and 2 chunks, task 4 becomes chunk 1 of the second.
            for (const auto& queue : queues) {
                const std::size_t own = queue->chunks();
                if (k < own) return queue->read(k);
                k -= own;
            }
        });
        for (const auto& queue : queues) queue->collect();
    }
    queues.clear();
}

}  // namespace backlot
