#pragma once
// Scene-tree helpers and array comparison shared by the views and the offline server.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class SceneObject;
class ParticleSystem;
} // namespace Platform

namespace Orvik
{
class EngUtils
{
public:
    // Depth first over the descendants (not the object itself), children in index order,
    // each child before its own children; the first exact name match, or null.
    static Platform::SceneObject* FindChildByName(const Platform::SceneObject* object, std::string_view name);
    // The rendering layer of the object and of all its descendants.
    static void SetLayer(Platform::SceneObject* object, int layer);
    // Same array, or equal lengths and equal elements; a missing array equals only itself.
    template <class T> static bool CheckEquality(const std::vector<T>* first, const std::vector<T>* second)
    {
        if (first == second) return true;
        if (first == nullptr || second == nullptr || first->size() != second->size()) return false;
        for (size_t i = 0; i < first->size(); ++i)
            if (!((*first)[i] == (*second)[i])) return false;
        return true;
    }
};

// Drawing order of particle effects.
class Extension
{
public:
    static void SetSortingLayer(Platform::ParticleSystem& particle, int layerId);
    static void SetSortingOrder(Platform::ParticleSystem& particle, int order);
    // The stand-in particle renderer has no materials: an empty list.
    static std::vector<std::string> GetMaterialsName(const Platform::ParticleSystem& particle);
    static void SetParticleSortingLayer(Platform::SceneObject* object, int layerId);
    static void SetParticleSortingOrder(Platform::SceneObject* object, int order);
    static std::vector<std::string> GetParticleMaterialNames(Platform::SceneObject* object);
};
} // namespace Orvik
