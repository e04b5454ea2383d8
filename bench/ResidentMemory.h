#pragma once
// What the process holds in memory, read from the kernel's map of it (/proc/self/smaps) and the allocator:
// resident pages split by what they belong to, in megabytes.
namespace zumzum {

struct ResidentMemory {
    double total = 0;
    /// Resident pages of the OpenGL driver's own files (Mesa's drivers, LLVM, libGL and its dispatch).
    double glDriverFiles = 0;
    /// Resident pages of every other file: the program and the rest of its libraries.
    double otherFiles = 0;
    /// Resident pages of no file: the allocator's heap, thread stacks, the driver's own mappings.
    double anonymous = 0;
    /// Bytes handed out by malloc and not yet freed, ours and the libraries' alike.
    double heapInUse = 0;

    static ResidentMemory Now();
};

}  // namespace zumzum
