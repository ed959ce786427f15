tv_area(NAME GameIntegrationsCore DIR Game/Scripts/Integrations/Core DEPS FrameworkCommon FrameworkMVVM)
