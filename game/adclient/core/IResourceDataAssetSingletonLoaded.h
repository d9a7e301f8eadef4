#pragma once
// A resource data asset that finishes itself once read (the resources call OnLoaded after reading).
class IResourceDataAssetSingletonLoaded {
public:
    virtual ~IResourceDataAssetSingletonLoaded() = default;
    virtual void OnLoaded() = 0;
};
