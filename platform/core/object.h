#pragma once
// CObject, the root of the class library's object model, and CRuntimeClass, the record that
// each class carries of its name and its base: it answers kind-of questions at run time and
// creates objects of the classes that register a factory (dynamic creation).

#include <cstddef>
#include <source_location>
#include <string>
#include <vector>

#include "platform/core/types.h"

class CObject;
class CArchive;

struct CRuntimeClass {
    // Each record registers itself under its class name, so that a stored class name can be
    // turned back into a class; records are static objects that live as long as the program.
    // A serializable class also gives the schema number of its stored form.
    CRuntimeClass(const char* name, const CRuntimeClass* base, CObject* (*create)() = nullptr,
                  UINT schema = kNotSerializable);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();  // null unless the class is dynamically creatable
    UINT m_wSchema;                   // kNotSerializable unless the class is serializable

    static constexpr UINT kNotSerializable = 0xFFFF;

    // A new object of this class on the heap, or null when the class cannot be created.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that name, or null.
    static const CRuntimeClass* FromName(const char* className);
};

// Debug builds tag heap objects with the place that made them: new (Here()) CMainFrame.
struct AllocationSite {
    const char* file;
    unsigned line;
};
inline AllocationSite Here(std::source_location where = std::source_location::current())
{
    return {where.file_name(), where.line()};
}

// Writes the diagnostic dump of objects, in debug builds, to the trace output.
class CDumpContext {
public:
    CDumpContext& operator<<(const char* text);
    CDumpContext& operator<<(const std::string& text) { return *this << text.c_str(); }
    CDumpContext& operator<<(long value);
    CDumpContext& operator<<(const void* pointer);
};

class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

    // Debug builds: checks the object's invariants (a failed check aborts with its place)
    // and writes its state.
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    // Stores the object into the archive or loads it from there; the root stores nothing.
    virtual void Serialize(CArchive& ar);

    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, AllocationSite site);
    static void operator delete(void* p);
    static void operator delete(void* p, AllocationSite site);

    static const CRuntimeClass classRecord;

protected:
    CObject() = default;
};

// The factory of a dynamically creatable class, given to its record.
template <typename T>
CObject* CreateObjectOf()
{
    return new T;
}

// The run-time class of T, as RUNTIME_CLASS would give it.
template <typename T>
const CRuntimeClass* RuntimeClass()
{
    return &T::classRecord;
}

// Debug builds check an object before it is used: a null pointer or a failed AssertValid
// aborts the program with the caller's place.
void AssertValid(const CObject* object,
                 std::source_location where = std::source_location::current());

// Fails the program with a diagnostic line unless condition holds (debug builds only).
void Assert(bool condition, std::source_location where = std::source_location::current());

namespace diagnostics {
// The tagged heap objects still alive, one line each ("file(line): N bytes at 0x...").
std::vector<std::string> LiveObjects();
// Writes the report of the objects still alive to the trace output; called at exit.
void ReportLiveObjects();
}  // namespace diagnostics
