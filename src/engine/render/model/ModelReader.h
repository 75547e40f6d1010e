#pragma once

#include <string>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/render/model/ModelGroup.h"
#include "engine/render/model/ModelPalette.h"

/// Reads the model format of docs/models.md into a tree of groups. Faults throw a DataError.
class ModelReader {
public:
    /// Every model under data/models/, by its file's name.
    static std::vector<std::string> Names();
    /// The file of the model that `name` holds the name of.
    static const DataNode& FileOf(const DataNode& name);

    /// Reads a model's file, or any map with `parts`.
    static ModelGroup Read(const DataNode& model, const ModelPalette& palette);

private:
    /// A part listed by a model that extends another.
    struct Replacement {
        DataNode part;
        bool used = false;
        bool beingRead = false;
    };

    void ReadFile(const DataNode& model, const ModelPalette& palette, ModelGroup& into);
    void ReadParts(const DataNode& parts, const ModelPalette& palette, ModelGroup& into);
    void ReadPart(const DataNode& part, const ModelPalette& palette, ModelGroup& into);
    void ReadReplacement(std::size_t index, const ModelPalette& palette, ModelGroup& into);
    void AddCopies(const DataNode& part, const ModelPalette& palette, ModelGroup& into);

    std::vector<Replacement> _replacements;
    int _fileDepth = 0;
};
