// Fuzz set-up: model files from the main build's program directory, and
// the input and a scratch file per process, both kept in memory.
#include "tests/fuzz/FuzzSupport.h"

#include "link/AppGlobals.h"
#include "platform/ProgramDir.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unistd.h>

void FuzzSetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    g_strProgramDir = FromOsPath(HX5_FUZZ_DATA_DIR);
    OverrideBrandWord("ZUL");
}

namespace {

// A file in memory, opened by its /proc path like any file: writing the
// input to a file on disk and truncating it again was an eighth of an
// execution.
struct MemoryFile {
    explicit MemoryFile(const char* name) : fd(memfd_create(name, 0))
    {
        path = fd >= 0 ? "/proc/self/fd/" + std::to_string(fd)
                       : "/tmp/" + std::string(name) + "_" + std::to_string(getpid());
    }
    int fd;
    std::string path;
};

} // namespace

CString FuzzInputFile(const uint8_t* data, size_t size)
{
    static const MemoryFile input("hx5_fuzz_input");
    if (input.fd >= 0) {
        // Written over the last input, then cut to this one's length: the
        // pages already in the file are kept instead of freed and made anew.
        if ((size > 0 && pwrite(input.fd, data, size, 0) != ssize_t(size))
            || ftruncate(input.fd, off_t(size)) != 0)
            std::abort(); // the target would read a file other than its input
        return FromOsPath(input.path);
    }
    FILE* file = std::fopen(input.path.c_str(), "wb");
    if (file) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return FromOsPath(input.path);
}

CString FuzzScratchPath()
{
    static const MemoryFile scratch("hx5_fuzz_scratch");
    return FromOsPath(scratch.path);
}

// Every execution builds program objects of about two megabytes (the undo
// ring and the row comments). Under the sanitizer each such block is a fresh
// mapping that the constructor then faults in page by page, which was most
// of an execution's time. Big blocks are therefore kept for the next
// execution instead of being unmapped; smaller ones go through the
// sanitizer's allocator as usual.
namespace {

const size_t BIG_BLOCK = 256 * 1024;
const int CACHED_BLOCKS = 32;

struct BigBlock {
    void* p;
    size_t size;
};

BigBlock g_cached[CACHED_BLOCKS];
int g_cachedCount = 0;

void* Allocate(size_t size)
{
    if (size >= BIG_BLOCK) {
        for (int i = g_cachedCount - 1; i >= 0; --i) {
            if (g_cached[i].size == size) {
                void* p = g_cached[i].p;
                g_cached[i] = g_cached[--g_cachedCount];
                return p;
            }
        }
    }
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void Release(void* p)
{
    if (!p)
        return;
    const size_t size = malloc_usable_size(p);
    if (size >= BIG_BLOCK && g_cachedCount < CACHED_BLOCKS) {
        g_cached[g_cachedCount++] = BigBlock{ p, size };
        return;
    }
    std::free(p);
}

} // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void* operator new(size_t size, std::align_val_t align)
{
    void* p = std::aligned_alloc(size_t(align), (size + size_t(align) - 1) / size_t(align) * size_t(align));
    if (!p)
        throw std::bad_alloc();
    return p;
}
void* operator new[](size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
