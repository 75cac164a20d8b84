/*
 * Decides which ad units load, and passes bridge events and show requests to the right slot.
 * DownloadAds builds the slots from a strategy, and each listed unit is then tracked by raw
 * pointer in lists that follow its state. The MoveTo methods, called mostly by the slot states,
 * keep those lists in step and raise _isDownloadRequired. Update sees that flag on a later pass
 * and lets CheckDownload fill the free loading places, unless an ad is playing. Listeners are told
 * when a unit enters or leaves the available list.
 */
#include "shop/ads/OrvikAdsSlotsManager.h"

#include "shop/ads/OrvikSDKLog.h"

#include <algorithm>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

namespace
{
// The result tells whether the slot was in the list; RemoveFromLists uses it to notify only when
// an available unit really left.
bool Erase(std::vector<OrvikAdsSlot*>& list, const OrvikAdsSlot* slot)
{
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Has(const std::vector<OrvikAdsSlot*>& list, const OrvikAdsSlot* slot)
{
    return std::find(list.begin(), list.end(), slot) != list.end();
}
} // namespace

// Merges a new strategy into the running slots: known units keep their state, new ones start as
// pending, and those no longer listed are dropped. Without an advert nothing changes. A maxFill of
// 0 or less gives 4, and a parallelRequest of 1 or less gives 1.
void OrvikAdsSlotsManager::DownloadAds(const std::optional<OrvikAdsStrategyData_V2::Adver>& advert)
{
    if (!advert) return;
    _maxFillCount = advert->maxFill > 0 ? advert->maxFill : DefaultMaxFillCount;
    _maxParallelCount = advert->parallelRequest > 1 ? advert->parallelRequest : DefaultMaxParallelCount;
    for (OrvikAdsSlot* s : _allSlots)
        _recycleSlots.push_back(s);
    _allSlots.clear();
    std::vector<OrvikAdsSlot*> reused;
    // Matches compares text, so the number is converted once here: adverType 5 becomes "5".
    const std::string adType = std::to_string(advert->adverType);
    if (advert->flow)
        for (const auto& group : *advert->flow)
            for (const auto& flow : group.priceFlows)
            {
                // A unit listed twice in one strategy is one slot.
                if (std::any_of(_allSlots.begin(), _allSlots.end(),
                                [&](OrvikAdsSlot* s) { return s->Matches(flow.adverPlat, flow.fUnitId, adType); }))
                    continue;
                // A known unit keeps its state, its list and its failure count, so an ad already
                // loaded is not requested again. It also stays in _recycleSlots; the reused list
                // is what protects it from the removal below.
                auto it = std::find_if(_recycleSlots.begin(), _recycleSlots.end(), [&](OrvikAdsSlot* s)
                                       { return s->Matches(flow.adverPlat, flow.fUnitId, adType); });
                if (it != _recycleSlots.end())
                {
                    (*it)->RefreshData(advert->adverId, group.id, flow.id, flow.price, flow.fAppId, flow.firstLoad);
                    _allSlots.push_back(*it);
                    reused.push_back(*it);
                    continue;
                }
                // Allocated on its own, so the raw pointers in the lists stay valid when m_Owned
                // grows and moves its elements.
                auto slot = std::make_unique<OrvikAdsSlot>();
                slot->Init(this, flow.adverPlat, flow.fUnitId, adType, advert->adverId, group.id, flow.id, flow.price,
                           flow.fAppId, flow.firstLoad);
                _allSlots.push_back(slot.get());
                if (!Has(_pendingSlots, slot.get())) _pendingSlots.push_back(slot.get());
                m_Owned.push_back(std::move(slot));
            }
    if (_allSlots.empty())
    {
        OrvikSDKLog::W("OrvikAdsSlotsManager DownloadAds failed, got 0 slot");
        _recycleSlots.clear();
        return;
    }
    bool droppedAvailable = false;
    for (OrvikAdsSlot* s : _recycleSlots)
    {
        if (Has(reused, s)) continue;
        // A unit on screen finishes its show first, so its reward still reaches the caller.
        if (Has(_playingSlots, s))
        {
            _allSlots.push_back(s);
            continue;
        }
        // Has to be read before RemoveFromLists, which takes the slot out of the available list.
        droppedAvailable = droppedAvailable || Has(_availableSlots, s);
        RemoveFromLists(s);
        // Erasing the owner destroys the slot, so its pointer must be out of the state lists by
        // now; _allSlots was already rebuilt without it.
        m_Owned.erase(std::remove_if(m_Owned.begin(), m_Owned.end(), [s](const auto& p) { return p.get() == s; }),
                      m_Owned.end());
    }
    _recycleSlots.clear();
    _isDownloadRequired = true;
    // RemoveFromLists has notified during the loop, while other slots were still to be dropped.
    // This call lets listeners see the final lists.
    if (droppedAvailable) Notify();
}

void OrvikAdsSlotsManager::Update(float deltaTime)
{
    // By index, without a copy (an idle frame allocates nothing): a state change moves
    // slots between the other lists, never in or out of _allSlots.
    for (size_t i = 0; i < _allSlots.size(); ++i)
        _allSlots[i]->Update(deltaTime);
    // While an ad plays the flag stays set, so the check is delayed and not lost. It is cleared
    // before CheckDownload, so a request raised during that call survives for the next frame.
    if (!_isPlayingAd && _isDownloadRequired)
    {
        _isDownloadRequired = false;
        CheckDownload();
    }
}

void OrvikAdsSlotsManager::CheckDownload()
{
    const int32_t parallel = static_cast<int32_t>(_parallelSlots.size());
    const int32_t available = static_cast<int32_t>(_availableSlots.size());
    // The tighter of two limits wins. With 2 parallel places, a fill of 4, 1 slot loading and 2
    // available, room is min(1, 1) = 1. It can turn negative, for example with 5 available and a
    // fill of 4; then nothing starts.
    int32_t room = std::min(_maxParallelCount - parallel, _maxFillCount - parallel - available);
    if (room >= 1 && _availableSlots.empty())
    {
        // With no ad in stock, one pending unit marked FirstLoad goes ahead of the waterfall
        // order. It uses up one place of room like any other.
        auto it = std::find_if(_pendingSlots.begin(), _pendingSlots.end(), [](OrvikAdsSlot* s) { return s->FirstLoad; });
        if (it != _pendingSlots.end())
        {
            StartLoading(*it);
            --room;
        }
    }
    // Sorted at each check, because failure counts and prices change between checks. StartLoading
    // takes the front unit out of the list, so the loop moves on to the next best.
    std::stable_sort(_pendingSlots.begin(), _pendingSlots.end(), SlotComesFirst);
    while (room > 0 && !_pendingSlots.empty())
    {
        StartLoading(_pendingSlots.front());
        --room;
    }
}

// The Parallel state touches no list when entered, so the move from pending to parallel is made
// here.
void OrvikAdsSlotsManager::StartLoading(OrvikAdsSlot* slot)
{
    slot->DownloadAd();
    Erase(_pendingSlots, slot);
    if (!Has(_parallelSlots, slot)) _parallelSlots.push_back(slot);
}

// Asks the slots as well as the list, since a loaded ad may have gone while its slot still counts
// as available.
bool OrvikAdsSlotsManager::HasAd() const
{
    return std::any_of(_availableSlots.begin(), _availableSlots.end(), [](OrvikAdsSlot* s) { return s->IsAdAvailable(); });
}

void OrvikAdsSlotsManager::ShowAd(const std::string& adScene, std::function<void()> onRewarded,
                                  std::function<void()> onFailed)
{
    bool removed = false;
    // Runs backwards because MoveToPending erases from this same list: removing index 2 leaves 0
    // and 1 where they were. The index is unsigned, so it is tested before it is decreased and the
    // loop ends cleanly at 0.
    for (size_t i = _availableSlots.size(); i-- > 0;)
    {
        OrvikAdsSlot* s = _availableSlots[i];
        if (s->IsAdAvailable()) continue;
        s->ChangeState("Unavailable");
        MoveToPending(s);
        removed = true;
    }
    auto it = std::find_if(_availableSlots.begin(), _availableSlots.end(), [](OrvikAdsSlot* s) { return s->IsAdAvailable(); });
    if (it != _availableSlots.end())
    {
        // The pointer is copied first, because erase invalidates the iterator. Listeners are told
        // after the show call, when this slot is no longer offered as available.
        OrvikAdsSlot* slot = *it;
        _availableSlots.erase(it);
        slot->ShowAd(adScene, std::move(onRewarded), std::move(onFailed));
        Notify();
        return;
    }
    OrvikSDKLog::W("No available ad slots");
    if (onFailed) onFailed();
    if (removed) Notify();
}

// The fallback for "ironsource" takes the first such slot in _allSlots order and compares neither
// placement nor ad type. Callers must handle a null result.
OrvikAdsSlot* OrvikAdsSlotsManager::FindSlot(const std::string& advertiserType, const std::string& placementId,
                                             const std::string& adType) const
{
    // The exact unit first; a network that reports under its own ids ("ironsource") only
    // catches callbacks that match no slot, so no callback reaches the wrong slot.
    for (OrvikAdsSlot* s : _allSlots)
        if (s->Matches(advertiserType, placementId, adType)) return s;
    for (OrvikAdsSlot* s : _allSlots)
        if (s->AdvertiserType == "ironsource" && advertiserType == "ironsource") return s;
    return nullptr;
}

void OrvikAdsSlotsManager::OnEvent(OrvikAdsEvent adsEvent, const std::string& advertiserType,
                                   const std::string& placementId, const std::string& adType)
{
    // The playing flag is set before the lookup, so a close or failure that matches no slot still
    // lets downloads go on.
    if (adsEvent == OrvikAdsEvent::Opened) _isPlayingAd = true;
    if (adsEvent == OrvikAdsEvent::Closed || adsEvent == OrvikAdsEvent::Failed) _isPlayingAd = false;
    OrvikAdsSlot* slot = FindSlot(advertiserType, placementId, adType);
    if (slot == nullptr)
    {
        OrvikSDKLog::W("OrvikAdsSlotsManager couldn't not find slot for advertiserType: {0} placementId: {1} adType: {2}",
                       advertiserType, placementId, adType);
        return;
    }
    slot->OnEvent(adsEvent);
}

void OrvikAdsSlotsManager::OnShowPrice(const std::string& advertiserType, const std::string& placementId,
                                       const std::string& adType, int64_t price, const std::string& currencyCode)
{
    OrvikAdsSlot* slot = FindSlot(advertiserType, placementId, adType);
    if (slot == nullptr)
    {
        OrvikSDKLog::W("OrvikAdsSlotsManager couldn't not find slot for advertiserType: {0} placementId: {1} adType: {2}",
                       advertiserType, placementId, adType);
        return;
    }
    slot->OnShowPrice(price, currencyCode);
}

bool OrvikAdsSlotsManager::Contains(const OrvikAdsSlot* slot) const
{
    return Has(_allSlots, slot);
}

// Keeps a slot in at most one state list. Listeners run here, before the calling method has added
// the slot to its new list.
void OrvikAdsSlotsManager::RemoveFromLists(OrvikAdsSlot* slot)
{
    Erase(_pendingSlots, slot);
    Erase(_parallelSlots, slot);
    Erase(_downloadingSlots, slot);
    if (Erase(_availableSlots, slot)) Notify();
    Erase(_playingSlots, slot);
}

// Calling it twice leaves one entry, at the end of the list. A slot that is no longer part of the
// strategy is ignored, so its states can not bring it back.
void OrvikAdsSlotsManager::MoveToPending(OrvikAdsSlot* slot)
{
    if (!Contains(slot)) return;
    RemoveFromLists(slot);
    _pendingSlots.push_back(slot);
    _isDownloadRequired = true;
}

void OrvikAdsSlotsManager::MoveToDownloading(OrvikAdsSlot* slot)
{
    if (!Contains(slot)) return;
    RemoveFromLists(slot);
    _downloadingSlots.push_back(slot);
    _isDownloadRequired = true;
}

void OrvikAdsSlotsManager::MoveToAvailable(OrvikAdsSlot* slot)
{
    if (!Contains(slot)) return;
    RemoveFromLists(slot);
    _availableSlots.push_back(slot);
    _isDownloadRequired = true;
    Notify();
}

// Raises no download request: a show frees no loading place by itself, and the flag is set when
// the slot returns to pending.
void OrvikAdsSlotsManager::MoveToPlaying(OrvikAdsSlot* slot)
{
    if (!Contains(slot)) return;
    RemoveFromLists(slot);
    _playingSlots.push_back(slot);
}
} // namespace OrvikSDK::Runtime::Ad
