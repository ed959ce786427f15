tv_tests(NAME GameIntegrationsCoreTests DIR Game/Scripts/Integrations/Core DEPS GameIntegrationsCore)
