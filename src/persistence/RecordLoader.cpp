#include "persistence/RecordLoader.h"

#include "core/ParallelTasks.h"

namespace backlot {

void RecordLoader::run() {
    // A chunk that runs out of memory leaves the line it was reading, and the rest of the chunk, unread.
    ParallelTasks::run(chunks.size(), [this](std::size_t k) { chunks[k].read(chunks[k]); });
    chunks.clear();
}

}  // namespace backlot
