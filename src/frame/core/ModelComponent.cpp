/*
 * Walks one list of borrowed models; null never enters it, but a model registered twice is visited
 * twice.
 */
#include "frame/core/ModelComponent.h"

namespace Orvik
{
void ModelComponent::Register(IModelBase* model)
{
    if (model != nullptr) _modelBaseArray.push_back(model);
}

void ModelComponent::Initialize()
{
    for (IModelBase* model : _modelBaseArray)
        model->Initial();
}

void ModelComponent::Clear()
{
    for (IModelBase* model : _modelBaseArray)
        model->Clear();
}
} // namespace Orvik
