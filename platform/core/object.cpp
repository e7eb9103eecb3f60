/*
 * Keeps two tables behind the object model: class records by name, and tagged heap objects by
 * address. A record enters the first as it is constructed, and FromName finds it there; kind-of
 * questions then follow the base links from record to record. The tagged operator new fills the
 * second and operator delete empties it, so what is left in it is what the leak report prints.
 * Dumps and failed assertions are written only when diagnostics::kEnabled is set.
 */
#include "platform/core/object.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

#include "platform/core/diagnostics.h"

namespace {

std::map<std::string, const CRuntimeClass*>& Registry()
{
    // Made on first use: records register themselves from static constructors in several source
    // files, whose order the language does not fix.
    static std::map<std::string, const CRuntimeClass*> classes;
    return classes;
}

struct Allocation {
    AllocationSite site;
    std::size_t size;
};

// Heap objects tagged by debug builds. Kept on the heap and never freed, so that it outlives
// every object that may still be deleted during the exit processing.
std::map<const void*, Allocation>& LiveAllocations()
{
    static auto* live = new std::map<const void*, Allocation>;
    return *live;
}

}  // namespace

const CRuntimeClass CObject::classRecord{"CObject", nullptr};

void CObject::Serialize(CArchive&) {}

CRuntimeClass::CRuntimeClass(const char* name, const CRuntimeClass* base, CObject* (*create)(),
                             UINT schema)
    : m_lpszClassName(name), m_pBaseClass(base), m_pfnCreateObject(create), m_wSchema(schema)
{
    Registry()[name] = this;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at this class, so a class counts as derived from itself. Records are
    // compared by address, not by name; a null base gives false.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    const auto it = Registry().find(className);
    return it == Registry().end() ? nullptr : it->second;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classRecord;
}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this)
       << "\n";
}

void* CObject::operator new(std::size_t size)
{
    return ::operator new(size);
}

void* CObject::operator new(std::size_t size, AllocationSite site)
{
    void* p = ::operator new(size);
    if constexpr (diagnostics::kEnabled) LiveAllocations()[p] = Allocation{site, size};
    return p;
}

void CObject::operator delete(void* p)
{
    // Untagged objects come through here too; erasing an address that is not in the table does
    // nothing.
    if constexpr (diagnostics::kEnabled) LiveAllocations().erase(p);
    ::operator delete(p);
}

// The language calls this form only when a constructor throws after new (Here()); it takes the
// entry out again.
void CObject::operator delete(void* p, AllocationSite)
{
    CObject::operator delete(p);
}

CDumpContext& CDumpContext::operator<<(const char* text)
{
    if constexpr (diagnostics::kEnabled) diagnostics::Write(text);
    return *this;
}

CDumpContext& CDumpContext::operator<<(long value)
{
    return *this << std::to_string(value);
}

CDumpContext& CDumpContext::operator<<(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return *this << text;
}

void Assert(bool condition, std::source_location where)
{
    // The caller has evaluated condition by now, so its side effects happen in every build.
    if constexpr (diagnostics::kEnabled) {
        if (!condition) {
            diagnostics::Write(diagnostics::SourceTag(where.file_name()) + "(" +
                               std::to_string(where.line()) + "): assertion failed\n");
            std::abort();
        }
    }
}

void AssertValid(const CObject* object, std::source_location where)
{
    if constexpr (diagnostics::kEnabled) {
        // Aborts on null, so the virtual call below has an object to work on.
        Assert(object != nullptr, where);
        object->AssertValid();
    }
}

namespace diagnostics {

std::vector<std::string> LiveObjects()
{
    std::vector<std::string> lines;
    for (const auto& [p, a] : LiveAllocations()) {
        char text[64];
        std::snprintf(text, sizeof text, "): %zu bytes at %p\n", a.size, p);
        lines.push_back(SourceTag(a.site.file) + "(" + std::to_string(a.site.line) + text);
    }
    return lines;
}

void ReportLiveObjects()
{
    if constexpr (kEnabled) {
        const auto lines = LiveObjects();
        if (lines.empty()) return;
        Write("Detected memory leaks!\n");
        for (const auto& line : lines)
            Write(line);
    }
}

}  // namespace diagnostics
