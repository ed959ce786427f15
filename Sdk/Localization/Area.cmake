# Stand-in for the localisation package's parameters: named values filled into a text.
tv_area(NAME SdkLocalization DIR Sdk/Localization DEPS Engine EngineUI)
