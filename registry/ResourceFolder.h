#pragma once
// CResourceFolder<T>: the factories of one folder of scene classes, found by
// name and by position. The folder class T (generated from
// registry/folders.list) registers its classes in RegisterAll; the folder
// fills itself at the first request and keeps its factories until the end
// of the run. Lookups never add anything.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"
#include "registry/ContainerRImplement.h"

namespace Core {

// Writes the report of a read past a folder's end to the debug sink.
void ReportFolderPosition(const char* folder, std::size_t position, std::size_t count);

template <class T>
class CResourceFolder {
public:
    virtual ~CResourceFolder() = default;

    // Fills the folder the first time. A fill that fails part way leaves it
    // empty and unfilled, and the failure passes to the caller.
    static void EnsureFilled() {
        if (s_filled) return;
        try {
            std::unique_ptr<T> folder(new T());
            folder->RegisterAll();
        } catch (...) {
            s_containers.clear();
            s_containerMap.clear();
            throw;
        }
        s_filled = true;
    }

    // The factory registered under the name, or an empty holder.
    static THolder<IContainerR> Get(const std::string& name) {
        EnsureFilled();
        auto found = s_containerMap.find(name);
        return found == s_containerMap.end() ? THolder<IContainerR>() : found->second;
    }

    static bool Contains(const std::string& name) {
        EnsureFilled();
        return s_containerMap.count(name) != 0;
    }

    static std::size_t Count() {
        EnsureFilled();
        return s_containers.size();
    }

    // The factory at a position of the registration order; past the end an
    // empty holder and a report naming the folder and the position.
    static THolder<IContainerR> At(std::size_t position) {
        EnsureFilled();
        if (position >= s_containers.size()) {
            ReportFolderPosition(T::kName, position, s_containers.size());
            return THolder<IContainerR>();
        }
        return s_containers[position];
    }

    virtual void RegisterAll() = 0;

    // Back to the state before the first request (tests only).
    static void ResetForTests() {
        s_containers.clear();
        s_containerMap.clear();
        s_filled = false;
    }

    // Direct readers call EnsureFilled first.
    inline static std::vector<THolder<IContainerR>> s_containers;
    inline static std::unordered_map<std::string, THolder<IContainerR>> s_containerMap;
    inline static bool s_filled = false;

protected:
    // Appends X's factory and files it under the name (a repeated name
    // refers to the later factory; the earlier keeps its position).
    template <class X>
    void Register(const std::string& name) {
        THolder<IContainerR> factory = ContainerRImplement<X>::Make();
        s_containers.push_back(factory);
        s_containerMap[name] = factory;
    }
};

}  // namespace Core
