/*
 * Builds the two inert facades, a new one on each call, behind the same interface as the desktop
 * factory.
 */
#pragma once
// The factory of the facades that do nothing.
#include "adclient/EditorQAdsAdFacade.h"
#include "adclient/EditorQAdsSdkFacade.h"
#include "adclient/IQAdsInstanceFactory.h"

class EditorQAdsInstanceFactory : public IQAdsInstanceFactory {
public:
    std::shared_ptr<IQAdsSdkFacade> BuildQAdsSdkFacade() override {
        return std::make_shared<EditorQAdsSdkFacade>();
    }
    std::shared_ptr<IQAdsAdFacade> BuildQAdsAdFacade() override {
        return std::make_shared<EditorQAdsAdFacade>();
    }
};
