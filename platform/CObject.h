// The root of the framework's class tree and its run-time class records, so
// frames, views and documents can be created by class (document templates,
// create contexts) and tested for their kind without knowing the system.
#pragma once

#include "platform/Types.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class; null when the class is not creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBase) const;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* StaticClass() { return &classCObject; }
};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

// The object as a T when it is one or derives from one, else null: the one
// checked downcast for frames, views and documents found by lookup.
template <class T>
T* DynamicDowncast(CObject* object)
{
    return object && object->IsKindOf(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}

#define DYNAMIC_DOWNCAST(theClass, pObject) DynamicDowncast<theClass>(pObject)

#define DECLARE_DYNAMIC(theClass)                                          \
public:                                                                    \
    static const CRuntimeClass class##theClass;                            \
    static const CRuntimeClass* StaticClass() { return &class##theClass; } \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(theClass)                                        \
    DECLARE_DYNAMIC(theClass)                                              \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(theClass, baseClass, creator)               \
    const CRuntimeClass theClass::class##theClass = {                      \
        #theClass, creator, RUNTIME_CLASS(baseClass) };                    \
    const CRuntimeClass* theClass::GetRuntimeClass() const                 \
    {                                                                      \
        return RUNTIME_CLASS(theClass);                                    \
    }

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                             \
    IMPLEMENT_RUNTIMECLASS(theClass, baseClass, nullptr)

#define IMPLEMENT_DYNCREATE(theClass, baseClass)                           \
    CObject* theClass::CreateObject() { return new theClass; }             \
    IMPLEMENT_RUNTIMECLASS(theClass, baseClass, &theClass::CreateObject)
