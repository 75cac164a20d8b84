/*
 * Holds two tables of component pointers in static storage and generates a pair of accessors for
 * each slot. The Init calls copy a whole table in, the accessors read the current pointer at each
 * call, and Uninstall puts empty tables back. The built-in table has to be filled before the
 * custom one, because the second pass takes the settings store from the first. The registry does
 * not own the components: it deletes none of them, so whoever made them must keep them alive while
 * they are registered.
 */
#pragma once
// The static registry of the framework's components and of the system's own. The app
// root (or a test fixture) fills it in two passes once every component exists, and
// empties it on shutdown; every part of the system reaches the components through it.
// A slot that was not filled reads as null through Has...; the reference accessors
// assert that the slot is filled.

#include "platform/core/Check.h"

namespace Platform
{
// Declarations are enough here, since the header deals only in pointers and references. Code that
// calls a component's members has to include that component's own header.
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
} // namespace Platform

namespace Orvik
{
// Declared in Orvik so that they stay distinct from the framework's types; several slots below
// share a name with their type and depend on the qualified spelling.
class BuiltinDataComponent;
class CommunicationComponent;
class ModelComponent;
class LocalServerComponent;
class CustomSoundComponent;
class AnalyticsComponent;
class AdvertisementComponent;
class DebuggerComponent;
class CameraComponent;
class LoadingComponent;
class UGUIComponent;
class LocalNoticeComponent;
class PlayerSettingComponent;
class CustomNetworkComponent;

// The framework components, first pass, in lookup order.
struct BuiltinComponents
{
    // The null defaults let a caller fill just the slots it needs. A test that sets only Event
    // gets null from HasSetting and the rest.
    Platform::BaseComponent* Base = nullptr;
    Platform::ConfigComponent* Config = nullptr;
    Platform::DataNodeComponent* DataNode = nullptr;
    Platform::DataTableComponent* DataTable = nullptr;
    Orvik::DebuggerComponent* Debugger = nullptr; // the framework's debugger slot holds the system's own
    Platform::DownloadComponent* Download = nullptr;
    Platform::EntityComponent* Entity = nullptr;
    // Condition checkers subscribe to this pool through HasEvent. On unbinding they compare the
    // slot with the pool they joined, so clearing or swapping it makes them skip the unsubscribe
    // call.
    Platform::EventComponent* Event = nullptr;
    Platform::FileSystemComponent* FileSystem = nullptr;
    Platform::FsmComponent* Fsm = nullptr;
    Platform::LocalizationComponent* Localization = nullptr;
    Platform::NetworkComponent* Network = nullptr;
    Platform::ObjectPoolComponent* ObjectPool = nullptr;
    Platform::ProcedureComponent* Procedure = nullptr;
    Platform::ResourceComponent* Resource = nullptr;
    Platform::SceneComponent* Scene = nullptr;
    // Handed to PlayerSetting by InitCustomComponents, which makes this slot the link between the
    // two passes.
    Platform::SettingComponent* Setting = nullptr;
    Platform::SoundComponent* Sound = nullptr;
    Platform::UIComponent* UI = nullptr;
    Platform::WebRequestComponent* WebRequest = nullptr;
};

// The system's own components, second pass, in lookup order.
struct CustomComponents
{
    Orvik::BuiltinDataComponent* BuiltinData = nullptr;
    Orvik::CommunicationComponent* Communication = nullptr;
    Orvik::ModelComponent* Model = nullptr;
    Orvik::LocalServerComponent* LocalServer = nullptr;
    // The member has the same name as its type and hides it inside the struct, so the type must be
    // written with Orvik:: in front. The same goes for the other members named after their type.
    Orvik::CustomSoundComponent* CustomSoundComponent = nullptr;
    Orvik::AnalyticsComponent* AnalyticsComponent = nullptr;
    Orvik::AdvertisementComponent* AdvertisementComponent = nullptr;
    // A separate pointer from the Debugger slot of BuiltinComponents, though the type is the same.
    // Filling one does not fill the other, so the caller has to set both if both accessors are to
    // work.
    Orvik::DebuggerComponent* DebuggerComponent = nullptr;
    Orvik::CameraComponent* Camera = nullptr;
    Orvik::LoadingComponent* Loading = nullptr;
    Orvik::UGUIComponent* UGUI = nullptr;
    Orvik::LocalNoticeComponent* LocalNotice = nullptr;
    // The one slot that InitCustomComponents acts on; when it is null the handover of the settings
    // store is skipped.
    Orvik::PlayerSettingComponent* PlayerSetting = nullptr;
    Orvik::CustomNetworkComponent* CustomNetwork = nullptr;
};

// Everything is static, so the whole process shares one registry and no instance is needed.
// Nothing here locks, so filling or clearing the tables must not overlap with reads from another
// thread.
class Framework
{
public:
    // Replaces the whole table: a slot left out of parts becomes null even if an earlier call had
    // filled it. It does not repeat the settings handover, which happens only in
    // InitCustomComponents.
    static void InitBuiltinComponents(const BuiltinComponents& parts);
    // Hands the settings store to the per-player settings right after that slot is filled.
    static void InitCustomComponents(const CustomComponents& parts);
    // Clears the pointers and leaves the components themselves alone. References taken from the
    // accessors earlier are not affected, so they remain usable just as long as the component
    // lives.
    static void Uninstall(); // every slot back to null
    // A view of the live table, not a copy: slots read through it turn null after Uninstall.
    static const BuiltinComponents& Builtin() { return s_Builtin; }
    static const CustomComponents& Custom() { return s_Custom; }

// Name becomes the accessor, and Store.Field is the pointer it reads. The entry for Event yields
// Event(), which returns a reference, and HasEvent(), which returns the pointer and may give null.
// Use the Has form wherever the component may be absent, as at shutdown. A new component needs a
// forward declaration, a field in one of the two structs and an entry in this list.
#define ORVIK_FRAMEWORK_SLOT(Type, Name, Store, Field)                                                                 \
    static Type& Name()                                                                                                \
    {                                                                                                                  \
        DEBUG_ASSERT(Store.Field != nullptr);                                                                          \
        return *Store.Field;                                                                                           \
    }                                                                                                                  \
    static Type* Has##Name()                                                                                           \
    {                                                                                                                  \
        return Store.Field;                                                                                            \
    }

    // The first group reads s_Builtin and the second s_Custom. An entry whose type does not fit
    // its field fails to compile, but two slots of one type, such as Debugger and
    // DebuggerComponent, can be mixed up unnoticed.
    ORVIK_FRAMEWORK_SLOT(Platform::BaseComponent, Base, s_Builtin, Base)
    ORVIK_FRAMEWORK_SLOT(Platform::ConfigComponent, Config, s_Builtin, Config)
    ORVIK_FRAMEWORK_SLOT(Platform::DataNodeComponent, DataNode, s_Builtin, DataNode)
    ORVIK_FRAMEWORK_SLOT(Platform::DataTableComponent, DataTable, s_Builtin, DataTable)
    ORVIK_FRAMEWORK_SLOT(Orvik::DebuggerComponent, Debugger, s_Builtin, Debugger)
    ORVIK_FRAMEWORK_SLOT(Platform::DownloadComponent, Download, s_Builtin, Download)
    ORVIK_FRAMEWORK_SLOT(Platform::EntityComponent, Entity, s_Builtin, Entity)
    ORVIK_FRAMEWORK_SLOT(Platform::EventComponent, Event, s_Builtin, Event)
    ORVIK_FRAMEWORK_SLOT(Platform::FileSystemComponent, FileSystem, s_Builtin, FileSystem)
    ORVIK_FRAMEWORK_SLOT(Platform::FsmComponent, Fsm, s_Builtin, Fsm)
    ORVIK_FRAMEWORK_SLOT(Platform::LocalizationComponent, Localization, s_Builtin, Localization)
    ORVIK_FRAMEWORK_SLOT(Platform::NetworkComponent, Network, s_Builtin, Network)
    ORVIK_FRAMEWORK_SLOT(Platform::ObjectPoolComponent, ObjectPool, s_Builtin, ObjectPool)
    ORVIK_FRAMEWORK_SLOT(Platform::ProcedureComponent, Procedure, s_Builtin, Procedure)
    ORVIK_FRAMEWORK_SLOT(Platform::ResourceComponent, Resource, s_Builtin, Resource)
    ORVIK_FRAMEWORK_SLOT(Platform::SceneComponent, Scene, s_Builtin, Scene)
    ORVIK_FRAMEWORK_SLOT(Platform::SettingComponent, Setting, s_Builtin, Setting)
    ORVIK_FRAMEWORK_SLOT(Platform::SoundComponent, Sound, s_Builtin, Sound)
    ORVIK_FRAMEWORK_SLOT(Platform::UIComponent, UI, s_Builtin, UI)
    ORVIK_FRAMEWORK_SLOT(Platform::WebRequestComponent, WebRequest, s_Builtin, WebRequest)

    ORVIK_FRAMEWORK_SLOT(Orvik::BuiltinDataComponent, BuiltinData, s_Custom, BuiltinData)
    ORVIK_FRAMEWORK_SLOT(Orvik::CommunicationComponent, Communication, s_Custom, Communication)
    ORVIK_FRAMEWORK_SLOT(Orvik::ModelComponent, Model, s_Custom, Model)
    ORVIK_FRAMEWORK_SLOT(Orvik::LocalServerComponent, LocalServer, s_Custom, LocalServer)
    ORVIK_FRAMEWORK_SLOT(Orvik::CustomSoundComponent, CustomSoundComponent, s_Custom, CustomSoundComponent)
    ORVIK_FRAMEWORK_SLOT(Orvik::AnalyticsComponent, AnalyticsComponent, s_Custom, AnalyticsComponent)
    ORVIK_FRAMEWORK_SLOT(Orvik::AdvertisementComponent, AdvertisementComponent, s_Custom, AdvertisementComponent)
    ORVIK_FRAMEWORK_SLOT(Orvik::DebuggerComponent, DebuggerComponent, s_Custom, DebuggerComponent)
    ORVIK_FRAMEWORK_SLOT(Orvik::CameraComponent, Camera, s_Custom, Camera)
    ORVIK_FRAMEWORK_SLOT(Orvik::LoadingComponent, Loading, s_Custom, Loading)
    ORVIK_FRAMEWORK_SLOT(Orvik::UGUIComponent, UGUI, s_Custom, UGUI)
    ORVIK_FRAMEWORK_SLOT(Orvik::LocalNoticeComponent, LocalNotice, s_Custom, LocalNotice)
    ORVIK_FRAMEWORK_SLOT(Orvik::PlayerSettingComponent, PlayerSetting, s_Custom, PlayerSetting)
    ORVIK_FRAMEWORK_SLOT(Orvik::CustomNetworkComponent, CustomNetwork, s_Custom, CustomNetwork)
#undef ORVIK_FRAMEWORK_SLOT

private:
    // Inline static members give one shared object across all source files without a definition in
    // a .cpp. Their initialisers are constant nulls, so a slot read while other statics are still
    // being set up gives null and not an indeterminate pointer.
    static inline BuiltinComponents s_Builtin{};
    static inline CustomComponents s_Custom{};
};

} // namespace Orvik
